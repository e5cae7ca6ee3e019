// The things that a finger works: buttons and the joystick.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// A control is touched through its object's Image and the images below it, or on its rectangle if it has no Image.
// While its own Image does not block touches, or another image covers it, neither fingers nor keys reach it.
class Control : public Component {
public:
    // The UI's side.
    virtual void press() {}
    // `clicked` unless the finger left it, or the press was called off.
    virtual void release(bool /*clicked*/) {}

    bool interactable = true;  // if not, it is drawn in greys and swallows touches
};

class Button : public Control {
public:
    static void describe(Schema<Button>& schema);

    void press() override;
    void release(bool clicked) override;

    // How large it is drawn, which gives way under a finger.
    float squash() const;

    WiredEvent on_press, on_click;
    WiredEvent on_release;   // whenever the press ends, whether or not it clicked: for what lasts while held
    Sound sound;             // of a click; it plays on when the click closes its panel
    std::string input_name;  // for Input::button_down
    std::vector<Scancode> keys;
    float pressed_scale = 0.94F;
    bool dims = true;  // when not interactable

private:
    bool held_ = false;
    double released_at_ = -1;
};

// Gives Input::horizontal. It follows a finger that went down anywhere on it, however far that strays.
class Joystick : public Control {
public:
    static void describe(Schema<Joystick>& schema);

    // The point is relative to the centre of its rectangle.
    void hold_at(Vec2 point);
    void release(bool /*clicked*/) override { hold_at({}); }

    Ref<SceneObject> knob;
    float travel = 52;  // how far from the centre a finger gives full tilt
    std::vector<Scancode> left_keys, right_keys;
    float horizontal = 0;
};

}  // namespace razmgah
