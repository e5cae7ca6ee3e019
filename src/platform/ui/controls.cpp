/*
 * Turns presses and releases into events, sounds and the state that controls are drawn from. A
 * Button remembers whether it is held and when it was let go, and squash() derives its scale from
 * these two. A Joystick turns a point into a tilt and a knob position.
 */
#include "platform/ui/controls.hpp"

#include "platform/audio/audio.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float spring_back_seconds = 0.12F;

}  // namespace

void Button::describe(Schema<Button>& schema) {
    schema.field("on_press", &Button::on_press);
    schema.field("on_click", &Button::on_click);
    schema.field("on_release", &Button::on_release);
    schema.field("sound", &Button::sound);
    schema.field("interactable", &Button::interactable);
    schema.field("input_name", &Button::input_name);
    schema.field("keys", &Button::keys);
    schema.field("pressed_scale", &Button::pressed_scale);
    schema.field("dims", &Button::dims);
}

void Button::press() {
    held_ = true;
    if (!input_name.empty()) engine().input().press_button(input_name);
    on_press.fire();
}

// The state changes before any event fires, so a handler that asks for squash() gets the released
// button. A press that was called off ends after on_release, without sound or click.
void Button::release(bool clicked) {
    held_ = false;
    released_at_ = clock().real_time();
    on_release.fire();
    if (!clicked) return;
    if (sound) engine().audio().play(sound);
    on_click.fire();
}

float Button::squash() const {
    // 0.06 seconds after a release this is 0.5. The initial release time of -1 lies more than the
    // spring-back before time 0, so an untouched button has full size.
    const float recovered = held_ ? 0 : clamp01(float(clock().real_time() - released_at_) / spring_back_seconds);
    return mix(pressed_scale, 1, smooth_step(recovered));
}

void Joystick::describe(Schema<Joystick>& schema) {
    schema.field("knob", &Joystick::knob);
    schema.field("travel", &Joystick::travel);
    schema.field("left_keys", &Joystick::left_keys);
    schema.field("right_keys", &Joystick::right_keys);
    schema.field("interactable", &Joystick::interactable);
    schema.field("horizontal", &Joystick::horizontal);
}

void Joystick::hold_at(Vec2 point) {
    // At least 1, so that a travel of 0 cannot divide by zero.
    const Vec2 tilt = point / std::max(travel, 1.0F);
    horizontal = std::clamp(tilt.x, -1.0F, 1.0F);
    // Dividing by the tilt's length keeps the direction: with a travel of 52, a finger at (104, 0)
    // puts the knob at (52, 0). Inside the travel the knob sits under the finger.
    if (knob) knob->position = point / std::max(length(tilt), 1.0F);
}

}  // namespace razmgah
