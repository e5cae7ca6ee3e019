// Works out where every object of the UI lies. Nothing is kept between calls, so nothing can be out of date.
#pragma once

#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Control;
class Image;
class Scene;
class SceneObject;
class ScrollView;

struct Placed {
    SceneObject* object = nullptr;
    Affine place;  // from the centre of its rectangle to the design space
    Vec2 size;
    Rect clip;
    Color tint;
    bool greyed = false;  // part of a control that cannot be used now

    bool blocks_touches = false;
    Control* control = nullptr;    // on it, or else on the nearest parent that has one
    bool control_open = false;     // that control's own image takes touches
    ScrollView* scroll = nullptr;  // the nearest one around it, or its own
    bool bars = false;             // a second entry for a scroll view, which lies above its children

    Rect bounds() const { return place.bounds(Rect::around({}, size)); }
    Vec2 to_local(Vec2 point) const { return place.inverse().point(point); }
    bool contains(Vec2 point) const;
};

enum class LayoutFor {
    drawing,     // pressed buttons are squashed
    touching,    // they keep their full size
    inspecting,  // what is scrolled out of sight is there too
};

// From the bottom to the top.
std::vector<Placed> lay_out(Scene& scene, Vec2 design_size, LayoutFor purpose);

}  // namespace razmgah
