/*
 * Turns names of controls into touches, and drives keys and text, all through the engine's input.
 * A name is looked up among the controls that the UI lists at that moment, and the finger put down
 * there is kept in a map under the same name, so that a later release finds it. The joystick and
 * the random play use names of their own in that map. A finger's id and last point are stored
 * together because lifting it needs both.
 */
#include "hands.hpp"

#include <fmt/core.h>

#include "platform/clock/random.hpp"
#include "platform/engine.hpp"
#include "platform/ui/controls.hpp"
#include "words.hpp"

namespace razmgah::playtest {
namespace {

// Shares the map with fingers named after controls, so a control of this very name would share its
// finger too.
const std::string stick_finger = "(stick)";

bool answers_to(const ControlInfo& control, const std::string& target) {
    return control.name == target || std::ranges::count(control.labels, target) > 0;
}

}  // namespace

std::optional<Vec2> Hands::reach(const std::string& target) const {
    const std::vector<ControlInfo> controls = engine_.ui().controls();
    // Of several in a list the first is meant, but one in sight comes before one that needs scrolling.
    for (const ControlInfo& control : controls) {
        if (answers_to(control, target) && control.touch_point) return control.touch_point;
    }
    // No match can be touched as things lie, so each is scrolled to in turn. The list is fetched
    // again because the old touch points date from before the scroll, and compared by pointer so
    // that a namesake is not taken for it.
    for (const ControlInfo& wanted : controls) {
        if (!answers_to(wanted, target)) continue;
        engine_.ui().scroll_into_view(wanted.control->object());
        for (const ControlInfo& control : engine_.ui().controls()) {
            if (control.control == wanted.control && control.touch_point) return control.touch_point;
        }
    }
    return std::nullopt;
}

void Hands::put_down(const std::string& name, Vec2 point) {
    // A name holds one finger. Without this the new entry would overwrite the old id, which could
    // then no longer be lifted by name.
    release(name);
    fingers_[name] = {next_finger_, point};
    engine_.input().finger_down(next_finger_++, point);
}

void Hands::slide(Finger& finger, Vec2 point) {
    // Kept up to date because release() lifts the finger at the stored point.
    finger.point = point;
    engine_.input().finger_move(finger.id, point);
}

bool Hands::try_hold(const std::string& target) {
    const auto point = reach(target);
    if (point) put_down(target, *point);
    return point.has_value();
}

void Hands::hold(const std::string& target) {
    if (try_hold(target)) return;
    Names known;
    for (const ControlInfo& control : engine_.ui().controls()) {
        // try_hold() has already scrolled and found no touch point, so a match here exists but
        // cannot be pressed.
        if (answers_to(control, target))
            throw Failure(fmt::format("expected to press \"{}\", found it covered or off", target));
        known.push_back(control.name);
        known.insert(known.end(), control.labels.begin(), control.labels.end());
    }
    throw Failure(unknown_name("or hidden control", target, known));
}

void Hands::release(const std::string& target) {
    // A name that holds nothing yields an empty node, so releasing it does nothing.
    const auto held = fingers_.extract(target);
    if (held) engine_.input().finger_up(held.mapped().id, held.mapped().point);
}

void Hands::release_all() {
    fingers_.clear();
    key_.reset();
    engine_.input().release_all();
}

bool Hands::stick(float tilt) {
    // A new finger each time, since the old one's joystick may be gone with its scene.
    release(stick_finger);
    // Letting go succeeds even where there is no joystick.
    if (tilt == 0) return true;
    for (const ControlInfo& control : engine_.ui().controls()) {
        const auto* joystick = dynamic_cast<Joystick*>(control.control);
        if (!joystick || !control.touch_point) continue;
        put_down(stick_finger, *control.touch_point);
        // A hair further, so that rounding leaves the tilt no smaller than asked.
        const float reach = tilt * joystick->travel + std::copysign(0.001F, tilt);
        // Measured from the centre, wherever the finger went down: a tilt of -0.5 with a travel of
        // 80 ends 40.001 to the left.
        slide(fingers_[stick_finger], control.rect.center() + Vec2{reach, 0});
        return true;
    }
    return false;
}

void Hands::press_anything(const std::string& finger, Random& random) {
    std::vector<ControlInfo> controls = engine_.ui().controls();
    std::erase_if(controls, [](const ControlInfo& control) { return !control.touch_point; });
    if (!controls.empty()) put_down(finger, *random.pick(controls).touch_point);
}

void Hands::fidget(Random& random) {
    static const std::array<const char*, 16> key_names = {
        "Left", "Right", "A", "D", "S", "Space", "J", "K", "L", "U", "I", "O", "E", "Return", "Escape", "Backspace"};
    static const std::array<const char*, 4> texts = {"a", "سلام", "-5 (", "\xFF\xD8"};
    // A few names used over and over, so that a later roll can drag or lift what an earlier one
    // put down.
    const std::string finger = fmt::format("(finger {})", random.range(0, 3));
    const Vec2 size = engine_.ui().design_size();
    const Vec2 anywhere{random.between(0, size.x), random.between(0, size.y)};

    switch (random.range(0, 10)) {
        case 0: stick(random.range(0, 4) == 0 ? 0 : random.between(-0.7F, 1)); break;
        case 1:
            if (key_) engine_.input().key_up(*key_);
            // One key at a time: a roll that finds one held lets it go, and the next such roll
            // presses another.
            key_ = key_ ? std::nullopt : scancode_named(random.pick(key_names));
            if (key_) engine_.input().key_down(*key_);
            break;
        case 2: engine_.input().type(random.pick(texts)); break;
        case 3: put_down(finger, anywhere); break;
        case 4:
            // Without the check, the lookup would create a finger that was never put down.
            if (is_holding(finger)) slide(fingers_[finger], anywhere);
            break;
        case 5: release(finger); break;
        default:
            press_anything(finger, random);
            // Mostly a tap within one frame; otherwise the finger stays down for later rolls.
            if (random.range(0, 5) > 0) release(finger);
    }
}

}  // namespace razmgah::playtest
