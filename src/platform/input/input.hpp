// Fingers, keys and typed text, queued as they come and handed out one frame at a time.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Node;
struct Binding;

// A key by its place on the keyboard, which stays the same under a Persian layout.
enum class Scancode : std::uint16_t { enter = 40, escape = 41, backspace = 42 };
inline constexpr std::size_t scancode_count = 512;

// By the label on an American keyboard: "A", "1", "Space", "Left", "Left Shift", "Return", "Escape", ...
std::optional<Scancode> scancode_named(std::string_view name);
void read(const Node& node, Scancode& key, const Binding& binding);

using FingerId = std::int64_t;
inline constexpr FingerId mouse_finger = -1;

struct InputEvent {
    enum class Kind { finger_down, finger_move, finger_up, wheel, key_down, key_repeat, key_up, text, release_all };

    Kind kind;
    Vec2 point;
    FingerId finger = 0;
    Scancode key{};
    float notches = 0;
    std::string text;
};

class Input {
public:
    // What happened since the frame before. A key that went down and up in between counts as held for this frame.
    bool key_pressed(Scancode key) const { return pressed_[std::size_t(key)]; }
    bool key_held(Scancode key) const { return held_[std::size_t(key)] || key_pressed(key); }
    // Escape, or a phone's back key. A press that a button or a text field has taken does not count.
    bool back_pressed() const { return key_pressed(Scancode::escape) && !back_taken_; }
    bool back_held() const { return key_held(Scancode::escape) && !back_taken_; }
    // Whether the on-screen button with that `input_name` went down in this frame.
    bool button_down(std::string_view name) const;
    // The on-screen joystick, from -1 (left) to 1 (right).
    float horizontal() const { return horizontal_; }

    // The device's side; all of it takes effect in the next frame. Points are in the UI's design space.
    void finger_down(FingerId finger, Vec2 point);
    void finger_move(FingerId finger, Vec2 point);
    void finger_up(FingerId finger, Vec2 point);
    // Positive notches turn the wheel away from the player.
    void wheel(Vec2 point, float notches);
    // A key that is already down repeats, which only a text field heeds.
    void key_down(Scancode key);
    void key_up(Scancode key);
    void type(std::string text);
    // Lets go of every finger and key, clicking nothing.
    void release_all();

    // The engine's and the UI's side.
    void begin_frame();
    const std::vector<InputEvent>& events() const { return events_; }
    void take_key(Scancode key) { back_taken_ |= key == Scancode::escape; }
    void press_button(std::string name) { buttons_down_.push_back(std::move(name)); }
    void set_horizontal(float axis) { horizontal_ = axis; }

private:
    std::vector<InputEvent> queued_, events_;
    std::bitset<scancode_count> held_, pressed_;
    std::vector<std::string> buttons_down_;
    float horizontal_ = 0;
    bool back_taken_ = false;
};

}  // namespace razmgah
