/*
 * Moves four tumblers each frame and judges a press of the button by the height of the current
 * one. The marks in pick carry the progress: current reads them, and Lock_open moves them on after
 * a hit or back after a miss.
 */
#include "story/lock_pick.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr std::string_view set = "t";
constexpr std::string_view to_set = "f";
constexpr std::string_view rises = "t";
constexpr std::string_view sinks = "f";

}  // namespace

void lockpickmanager::describe(Schema<lockpickmanager>& schema) {
    schema.field("ENDEVENT", &lockpickmanager::ENDEVENT);
    schema.field("_lock", &lockpickmanager::_lock);
    schema.field("_unlock", &lockpickmanager::_unlock);
    schema.fields("pick{}", &lockpickmanager::pick, 1);
    for (std::size_t i = 0; i < tumblers; ++i) {
        const std::string letter(1, char('a' + i));
        // The first tumbler's fields are a1, a, aup and adwn, the fourth's d1 to ddwn.
        schema.field_at<std::string>(letter + "1", [i](lockpickmanager& self) { return &self.rising[i]; });
        schema.field_at<float>(letter, [i](lockpickmanager& self) { return &self.step[i]; });
        schema.field_at<float>(letter + "up", [i](lockpickmanager& self) { return &self.up[i]; });
        schema.field_at<float>(letter + "dwn", [i](lockpickmanager& self) { return &self.down[i]; });
    }
    schema.field("lockpick", &lockpickmanager::lockpick);
    schema.fields("lockgreen{}", &lockpickmanager::lockgreen, 1);
    schema.field("basegreen", &lockpickmanager::basegreen);
    schema.operation("Lock_open", &lockpickmanager::Lock_open);
}

// The first "f" wins, which matters after a miss, when two tumblers in a row carry that mark.
int lockpickmanager::current() const {
    for (int i = 0; i < tumblers; ++i) {
        if (pick[std::size_t(i)] == to_set) return i + 1;
    }
    return 0;
}

float lockpickmanager::height(int tumbler) const {
    // The screen's y points down.
    const SceneObject* object = lockgreen[std::size_t(tumbler - 1)].get();
    // A missing tumbler stands at 0, below the window, so it cannot be set.
    return object ? -object->position.y : 0;
}

void lockpickmanager::update() {
    for (int tumbler = 1; tumbler <= tumblers; ++tumbler) move(tumbler);
}

void lockpickmanager::move(int tumbler) {
    const auto i = std::size_t(tumbler - 1);
    SceneObject* object = lockgreen[i].get();
    if (!object) return;
    const float now = height(tumbler);
    // One placed beyond its bound on its way out stays where it is.
    if (now <= up[i] && rising[i] == rises) {
        object->position.y -= step[i];
        // The direction turns after the move, so a tumbler may pass its bound by part of a step:
        // with a bound of 400 and a step of 30, 390 goes to 420 and then sinks.
        if (height(tumbler) >= up[i]) rising[i] = sinks;
    } else if (now >= down[i] && rising[i] == sinks) {
        object->position.y += step[i];
        if (height(tumbler) <= down[i]) rising[i] = rises;
    }
}

void lockpickmanager::shift_pick(float by) const {
    if (SceneObject* object = lockpick.get()) object->position.x += by;
}

void lockpickmanager::Lock_open() {
    const int tumbler = current();
    // Once all are set, further presses do nothing, so ENDEVENT does not fire again.
    if (tumbler == 0) return;
    const auto i = std::size_t(tumbler - 1);
    const float at = height(tumbler);
    if (at >= window_low && at <= window_high) {
        if (_unlock) _unlock->play();
        basegreen[i].deactivate();
        pick[i] = set;
        shift_pick(pick_step);
        if (tumbler < tumblers) {
            pick[i + 1] = to_set;
        } else {
            ENDEVENT.fire();
        }
        return;
    }
    if (_lock) _lock->play();
    // The first tumbler has none before it, so a miss there only plays the sound.
    if (tumbler == 1) return;
    // The one before has to be set again first.
    pick[i - 1] = to_set;
    // A miss on the third leaves "t", "f", "f", "", and current returns 2.
    pick[i] = to_set;
    basegreen[i - 1].activate();
    shift_pick(-pick_step);
}

}  // namespace razmgah
