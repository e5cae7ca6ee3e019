// Components that watch other objects and fire an event while a condition holds.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// Fires in every frame in which all three objects are active, or in which none is. One that is gone is not active.
template <bool wanted_active>
class ActivityWatcher : public Component {
public:
    static void describe(Schema<ActivityWatcher>& schema);

    void update() override;

    WiredEvent thishappend;
    Ref<SceneObject> a, b, c;
};

using ifactive = ActivityWatcher<true>;
using ifdeactive = ActivityWatcher<false>;

}  // namespace razmgah
