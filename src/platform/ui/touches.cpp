/*
 * Follows fingers and keys from press to release and turns them into clicks, drags, focus changes
 * and a steering axis. dispatch() first calls off presses whose targets can no longer be reached,
 * then handles the events in order, then steers by what is still held. begin(), lift() and end()
 * share presses_, where an entry may outlive its target, so that a finger can go on dragging a
 * list after its tap is called off.
 */
#include "platform/ui/touches.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text_field.hpp"
#include "platform/ui/ui.hpp"

namespace razmgah {
namespace {

constexpr float drag_threshold = 14;
constexpr float wheel_step = 90;

// Later entries lie on top, so the search runs backwards. A control that is not open is passed
// over, and the touch goes on to what lies beneath it.
const Placed* hit(const std::vector<Placed>& layout, Vec2 point) {
    for (auto placed = layout.rbegin(); placed != layout.rend(); ++placed) {
        const bool shut = placed->control && !placed->control_open;
        if (placed->blocks_touches && !shut && placed->contains(point)) return &*placed;
    }
    return nullptr;
}

// A touch on a part of a control, such as its label, counts as a touch on the control's own
// object.
SceneObject* target_of(const Placed* touched) {
    if (!touched) return nullptr;
    return touched->control ? &touched->control->object() : touched->object;
}

bool reachable(const std::vector<Placed>& layout, const SceneObject& object) {
    const Placed* placed = find_placed(layout, object);
    return placed && touch_point(layout, *placed);
}

// Also on a hidden object, which must still hear that the finger is gone.
void tell_components(const SceneObject& object, void (Component::*handler)()) {
    for (const auto& component : object.components()) {
        if (component->enabled() && !component->doomed()) (*component.*handler)();
    }
}

}  // namespace

// The result points into the given layout, so that vector must outlive it.
const Placed* find_placed(const std::vector<Placed>& layout, const SceneObject& object) {
    const auto found = std::ranges::find(layout, &object, &Placed::object);
    return found == layout.end() ? nullptr : &*found;
}

std::optional<Vec2> touch_point(const std::vector<Placed>& layout, const Placed& control) {
    if (control.control && !control.control->interactable) return std::nullopt;
    const Rect shown = intersection(control.bounds(), control.clip);
    // Tries nine points of the part left by the clip, the centre first, as something may cover
    // some of them. If that part spans 0 to 100 across, the points lie at 50, 20 and 80.
    for (const float down : {0.0F, -0.3F, 0.3F}) {
        for (const float across : {0.0F, -0.3F, 0.3F}) {
            const Vec2 point = shown.center() + shown.size() * Vec2{across, down};
            if (target_of(hit(layout, point)) == control.object) return point;
        }
    }
    return std::nullopt;
}

bool Touches::typing() const {
    return focus_.get() != nullptr;
}

// Any press may change the screen, so each event looks at it afresh.
std::vector<Placed> Touches::layout() const {
    return lay_out(engine_.scene(), engine_.ui().design_size(), LayoutFor::touching);
}

void Touches::dispatch() {
    // Goes before the events, so that a control covered since the last frame is released without a
    // click even if its finger lifts in this one.
    drop_unreachable();
    for (const InputEvent& event : engine_.input().events()) handle(event);
    steer();
}

void Touches::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::finger_down: return finger_down(event.finger, event.point);
        case Kind::finger_move: return finger_move(event.finger, event.point);
        // The move brings the press to its last point, which lift() tests against the target. It
        // may also pass the drag threshold here, and then there is no click.
        case Kind::finger_up: finger_move(event.finger, event.point); return lift(event.finger, true);
        case Kind::wheel: return turn_wheel(event.point, event.notches);
        case Kind::key_down: return key_down(event.key);
        case Kind::key_up: return lift(event.key, true);
        case Kind::key_repeat:
            if (focus_ && event.key == Scancode::backspace) focus_->erase_last();
            return;
        case Kind::text:
            if (focus_) focus_->type(event.text);
            return;
        case Kind::release_all:
            while (!presses_.empty()) lift(presses_.back().source, false);
            return;
    }
}

void Touches::finger_down(FingerId finger, Vec2 point) {
    // A source has one press at most; one left over from this finger ends without a click.
    lift(finger, false);
    const auto screen = layout();
    const Placed* touched = hit(screen, point);
    if (focus_ && target_of(touched) != &focus_->object()) set_focus(nullptr);
    if (!touched) return;

    Press press{finger, target_of(touched), touched->control, touched->scroll, point, point};
    // The press is kept without a target, so a list can still be dragged by a control that is
    // switched off.
    if (press.control && !press.control->interactable) press.target = nullptr;
    if (press.scroll) {
        // A finger that stops a moving list taps nothing in it.
        if (press.scroll->gliding()) press.target = nullptr;
        press.scroll->grab();
    }
    begin(press);
}

void Touches::finger_move(FingerId finger, Vec2 point) {
    const auto press = std::ranges::find(presses_, decltype(Press::source)(finger), &Press::source);
    if (press == presses_.end()) return;
    // Movement is counted from the previous event, while `start` stays put for the threshold
    // below.
    const Vec2 movement = point - std::exchange(press->point, point);
    if (!press->scroll) return;
    // Steps of 10 and 5 along the view's axis make 15, which is over 14: the tap is called off,
    // and the view is dragged by the last 5, not by the whole 15.
    if (!press->dragging && length(press->scroll->along_axes(point - press->start)) > drag_threshold) {
        press->dragging = true;
        end(*press, false);
    }
    if (press->dragging) press->scroll->drag(movement);
}

void Touches::turn_wheel(Vec2 point, float notches) {
    const auto screen = layout();
    const Placed* touched = hit(screen, point);
    if (!touched || !touched->scroll) return;
    // Turning the wheel towards the player reads on: downwards if the view can, else to the left.
    const Vec2 onwards = touched->scroll->along_axes({-1, 1});
    // Two notches towards the player arrive as -2 and scroll by 180.
    touched->scroll->scroll_by((onwards.y != 0 ? Vec2{0, 1} : onwards) * (-notches * wheel_step));
}

void Touches::key_down(Scancode key) {
    if (focus_) {
        // While a field has the focus, each key that goes down is taken from the rest of the game,
        // even one that does nothing in the field.
        engine_.input().take_key(key);
        if (key == Scancode::backspace) focus_->erase_last();
        if (key == Scancode::enter || key == Scancode::escape) set_focus(nullptr);
        return;
    }
    const auto screen = layout();
    for (auto placed = screen.rbegin(); placed != screen.rend(); ++placed) {
        Button* button = placed->object->get<Button>();
        if (!button || button != placed->control || std::ranges::count(button->keys, key) == 0) continue;
        // A button that no finger could reach does not answer its key either; the search goes on
        // to those below.
        if (!touch_point(screen, *placed)) continue;
        engine_.input().take_key(key);
        return begin({key, placed->object, button});
    }
}

void Touches::set_focus(TextField* field) {
    if (field == focus_) return;
    // focus_ already holds the new field when the old one fires on_end_edit, so a handler that
    // asks typing() gets the new state.
    if (TextField* before = std::exchange(focus_, field)) before->end_editing();
    if (field) field->begin_editing();
}

// Fingers and keys can share a control: it goes down with the first and comes up with the last.
void Touches::begin(const Press& press) {
    // Has to be asked before the press is stored, or the press would find itself and no control
    // would ever go down.
    const bool first = press.target && !holds(*press.target);
    presses_.push_back(press);
    if (!first) return;
    tell_components(*press.target, &Component::on_pointer_down);
    if (press.control) press.control->press();
}

void Touches::lift(std::variant<FingerId, Scancode> source, bool may_click) {
    const auto found = std::ranges::find(presses_, source, &Press::source);
    if (found == presses_.end()) return;
    // Copied out and erased first, so that end() finds only the other presses when it asks whether
    // the target is still held.
    Press press = *found;
    presses_.erase(found);
    if (press.scroll) press.scroll->let_go();
    if (!press.target) return;

    const auto screen = layout();
    const bool still_on_it =
        std::holds_alternative<Scancode>(source) || target_of(hit(screen, press.point)) == press.target;
    // A key has no place to slip off from, but its button must still be within reach, just as for
    // a finger.
    end(press, may_click && still_on_it && reachable(screen, *press.target));
}

// Emptying the target first leaves holds() to speak for the other presses. With two fingers on a
// button, the first to lift changes nothing, and the second releases it and decides whether it was
// a click. A press already called off returns at once, so it is not released twice.
void Touches::end(Press& press, bool clicked) {
    const SceneObject* target = std::exchange(press.target, nullptr);
    if (!target || holds(*target)) return;
    tell_components(*target, &Component::on_pointer_up);
    if (!press.control) return;
    press.control->release(clicked);
    if (auto* field = target->get<TextField>(); field && clicked) set_focus(field);
}

bool Touches::holds(const SceneObject& target) const {
    return std::ranges::any_of(presses_, [&](const Press& press) { return press.target == &target; });
}

void Touches::drop_unreachable() {
    if (presses_.empty() && !focus_) return;
    const auto screen = layout();
    for (Press& press : presses_) {
        // The entry itself stays, so its finger can still drag the scroll view until it lifts.
        if (press.target && !reachable(screen, *press.target)) end(press, false);
    }
    if (focus_ && !reachable(screen, focus_->object())) set_focus(nullptr);
}

// Keys steer for as long as they are held, so that walking goes on when a cover is taken away.
void Touches::steer() {
    Input& input = engine_.input();
    const auto held = [&](const std::vector<Scancode>& keys) {
        return !focus_ && std::ranges::any_of(keys, [&](Scancode key) { return input.key_held(key); });
    };

    float axis = 0;
    for (Joystick* stick : engine_.scene().find_all<Joystick>()) {
        const auto finger =
            std::ranges::find_if(presses_, [&](auto& press) { return press.target == &stick->object(); });
        // Left and right held together cancel out: 1 - 1 = 0.
        const float keyed = float(held(stick->right_keys)) - float(held(stick->left_keys));
        Vec2 point;
        // The layout is worked out just for a stick that is in use.
        if (finger != presses_.end() || keyed != 0) {
            const auto screen = layout();
            const Placed* placed = find_placed(screen, stick->object());
            if (placed && placed->control == stick && touch_point(screen, *placed)) {
                // A finger on the stick wins over the keys, which push it to its full travel.
                point = finger != presses_.end() ? placed->to_local(finger->point) : Vec2{keyed * stick->travel, 0};
            }
        }
        // Without a finger or key, or out of reach, the point is still zero, which puts the stick
        // back to its middle.
        stick->hold_at(point);
        axis += stick->horizontal;
    }
    // Several sticks add up, so 0.7 and 0.6 give 1 rather than 1.3.
    input.set_horizontal(std::clamp(axis, -1.0F, 1.0F));
}

}  // namespace razmgah
