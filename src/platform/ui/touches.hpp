// Turns a frame's input events into presses of the controls on screen.
#pragma once

#include <variant>

#include "platform/input/input.hpp"
#include "platform/scene/ref.hpp"
#include "platform/ui/layout.hpp"

namespace razmgah {

class Engine;
class TextField;

// A point where a finger would land on that control, if there is one.
std::optional<Vec2> touch_point(const std::vector<Placed>& layout, const Placed& control);
const Placed* find_placed(const std::vector<Placed>& layout, const SceneObject& object);

class Touches {
public:
    explicit Touches(Engine& engine) : engine_(engine) {}

    void dispatch();
    bool typing() const;

private:
    // A finger or a key that is down.
    struct Press {
        std::variant<FingerId, Scancode> source;
        Ref<SceneObject> target;  // empty once the press has been called off
        Ref<Control> control;
        Ref<ScrollView> scroll;
        Vec2 start, point;
        bool dragging = false;
    };

    std::vector<Placed> layout() const;
    void handle(const InputEvent& event);
    void finger_down(FingerId finger, Vec2 point);
    void finger_move(FingerId finger, Vec2 point);
    void turn_wheel(Vec2 point, float notches);
    void key_down(Scancode key);
    void set_focus(TextField* field);

    void begin(const Press& press);
    void lift(std::variant<FingerId, Scancode> source, bool may_click);
    void end(Press& press, bool clicked);
    bool holds(const SceneObject& target) const;
    void drop_unreachable();
    void steer();

    Engine& engine_;
    std::vector<Press> presses_;
    Ref<TextField> focus_;
};

}  // namespace razmgah
