// The base of the components that can be seen.
#pragma once

#include "platform/drawing/painter.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// In the world, drawables are sorted by `order` and then by their place in the tree. Below a Canvas they are drawn in
// the order of the tree, so a sprite, a rig or particles can stand inside a panel.
class Drawable : public Component {
public:
    // `place` maps this object's own space, in pixels with y down, to the space being drawn.
    virtual void draw(Painter& painter, const Affine& place) = 0;

    int order = 0;
};

// The world's cameras see nothing on or below an object that has one of these. A Canvas is one.
class ScreenSpaceRoot : public Component {};

}  // namespace razmgah
