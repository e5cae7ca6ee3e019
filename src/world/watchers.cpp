#include "world/watchers.hpp"

#include "platform/scene/schema.hpp"

namespace razmgah {

template <bool wanted_active>
void ActivityWatcher<wanted_active>::describe(Schema<ActivityWatcher>& schema) {
    schema.field("thishappend", &ActivityWatcher::thishappend);
    schema.field("a", &ActivityWatcher::a);
    schema.field("b", &ActivityWatcher::b);
    schema.field("c", &ActivityWatcher::c);
}

template <bool wanted_active>
void ActivityWatcher<wanted_active>::update() {
    const auto as_wanted = [](const SceneObject* object) { return (object && object->active()) == wanted_active; };
    if (as_wanted(a) && as_wanted(b) && as_wanted(c)) thishappend.fire();
}

template class ActivityWatcher<true>;
template class ActivityWatcher<false>;

}  // namespace razmgah
