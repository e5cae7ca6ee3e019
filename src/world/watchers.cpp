/*
 * Conditions are polled in each frame and answered with a wired event. The activity watchers fire
 * for as long as their condition holds, whereas ondeath waits, fires once and removes itself,
 * handing the wait to a spawned object if its own is destroyed first.
 */
#include "world/watchers.hpp"

#include "enemies/enemy.hpp"
#include "enemies/props.hpp"
#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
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
    // A missing object counts as inactive: it blocks the watcher for active objects and satisfies
    // the one for inactive ones.
    const auto as_wanted = [](const SceneObject* object) { return (object && object->active()) == wanted_active; };
    if (as_wanted(a) && as_wanted(b) && as_wanted(c)) thishappend.fire();
}

// The member templates are defined in this source file, so both variants have to be instantiated
// here for other sources to link to them.
template class ActivityWatcher<true>;
template class ActivityWatcher<false>;

void ondeath::describe(Schema<ondeath>& schema) {
    schema.field("sec", &ondeath::sec);
    schema.field("classes", &ondeath::classes);
    schema.field("thishappend", &ondeath::thishappend);
}

// With neither a matching enemy nor a prop the answer is false, and the event does not fire.
bool ondeath::has_died() const {
    if (const Enemy* enemy = enemy_of_class(object(), classes)) return !enemy->alive();
    const auto* prop = classes == "obj" ? object().get<enemyobject>() : nullptr;
    return prop && prop->deadbl;
}

void ondeath::update() {
    if (has_died()) fire_later();
}

void ondeath::fire_later() {
    after(sec, [this] {
        // Set before the event and remove(), so that on_destroy does not pass on an event that has
        // already fired.
        fired_ = true;
        thishappend.fire();
        remove();
    });
}

// A prop is gone in the frame of its death, so the watcher's wait passes to an object of its own.
void ondeath::on_destroy() {
    // A prop that is destroyed while still alive, as when its scene closes, leaves no notice.
    if (classes != "obj" || fired_ || !has_died()) return;
    SceneObject* heir = scene().spawn(engine().content().find_template(Node("death_notice")));
    auto& notice = *heir->get<ondeath>();
    notice.sec = sec;
    notice.thishappend = thishappend;
    notice.fire_later();
    // The extra second lets the wait end first: with a sec of 4 the event fires at 4 and the heir
    // goes at 5.
    heir->destroy_after(sec + 1);
}

}  // namespace razmgah
