/*
 * Holds back what the device reports until `begin_frame`, which makes it the events of one frame
 * and derives the key states from them. The state therefore stays the same from one `begin_frame`
 * to the next, apart from what the UI adds through its own calls.
 */
#include "platform/input/input.hpp"

namespace razmgah {

using Kind = InputEvent::Kind;

bool Input::button_down(std::string_view name) const {
    return std::ranges::find(buttons_down_, name) != buttons_down_.end();
}

void Input::finger_down(FingerId finger, Vec2 point) {
    queued_.push_back({Kind::finger_down, point, finger});
}

void Input::finger_move(FingerId finger, Vec2 point) {
    queued_.push_back({Kind::finger_move, point, finger});
}

void Input::finger_up(FingerId finger, Vec2 point) {
    queued_.push_back({Kind::finger_up, point, finger});
}

void Input::wheel(Vec2 point, float notches) {
    queued_.push_back({.kind = Kind::wheel, .point = point, .notches = notches});
}

void Input::key_down(Scancode key) {
    queued_.push_back({.kind = Kind::key_down, .key = key});
}

void Input::key_up(Scancode key) {
    queued_.push_back({.kind = Kind::key_up, .key = key});
}

void Input::type(std::string text) {
    queued_.push_back({.kind = Kind::text, .text = std::move(text)});
}

void Input::release_all() {
    queued_.push_back({Kind::release_all});
}

void Input::begin_frame() {
    events_.clear();
    // `events_` has just been emptied, so the swap leaves an empty queue, and both vectors keep
    // their memory.
    events_.swap(queued_);
    pressed_.reset();
    // A taken press stays taken for as long as Escape is held. This reads `held_` as the last
    // frame left it, so it must come before the loop.
    back_taken_ &= held_[std::size_t(Scancode::escape)];
    buttons_down_.clear();

    for (InputEvent& event : events_) {
        const auto key = std::size_t(event.key);
        if (event.kind == Kind::key_down && held_[key]) event.kind = Kind::key_repeat;
        // If down and up arrive in the same frame, `held_` ends up false but `pressed_` stays
        // true, and `key_held` still answers yes for this frame.
        if (event.kind == Kind::key_down) held_[key] = pressed_[key] = true;
        if (event.kind == Kind::key_up) held_[key] = false;
        if (event.kind == Kind::release_all) held_.reset();
    }
}

}  // namespace razmgah
