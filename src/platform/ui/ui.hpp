// The screen's canvases as a whole: draws them, hands them the input, and tells a test driver what they show.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Control;
class Engine;
class Painter;

class SceneObject;
class Touches;

// A control on an active canvas, in sight or not.
struct ControlInfo {
    Control* control = nullptr;
    std::string name;
    std::vector<std::string> labels;  // the texts shown on it
    Rect rect;                        // in the design space
    std::optional<Vec2> touch_point;  // where a finger would press it now; none if it is covered, off or out of sight
};

class Ui {
public:
    explicit Ui(Engine& engine);
    ~Ui();

    // 720 high and as wide as the shape of the screen makes it, but at least 1024 wide: taller screens, 4:3 and up,
    // grow it downwards. 0,0 is the top left corner.
    Vec2 design_size() const;
    Vec2 to_screen(Vec2 design_point) const;

    // The engine's side.
    void dispatch();
    void draw(Painter& painter) const;
    // Whether a text field has the focus.
    bool typing() const;

    // Where an object of an active canvas lies in the design space.
    std::optional<Rect> rect_of(const SceneObject& object) const;
    // Moves the scroll views around it until it is in their middle, or as near as they go.
    void scroll_into_view(const SceneObject& object) const;
    // These go from the bottom to the top.
    std::vector<ControlInfo> controls() const;
    std::vector<std::string> visible_texts() const;

private:
    Engine& engine_;
    std::unique_ptr<Touches> touches_;
};

}  // namespace razmgah
