// A window onto children that take more room than there is.
#pragma once

#include "platform/ui/graphic.hpp"

namespace razmgah {

// Moves and clips the children of its object, which usually has a Stack too.
class ScrollView : public Component {
public:
    enum class Direction { vertical, horizontal, both };

    static void describe(Schema<ScrollView>& schema);

    void update() override;

    // How far the view has moved over the children from where it started.
    Vec2 offset() const { return offset_; }
    void scroll_by(Vec2 distance);

    // The UI's side. Both rectangles are in the object's own space, unscrolled.
    void set_extent(const Rect& view, const Rect& content);
    // The part of a movement that lies along the axes with something to scroll.
    Vec2 along_axes(Vec2 movement) const;
    void grab();
    void drag(Vec2 movement);
    void let_go() { grabbed_ = false; }
    bool gliding() const;
    void paint_bars(Painter& painter, const Affine& place) const;

    Direction direction = Direction::vertical;
    Color bar_color;
    Color shade_color = Color{}.with_alpha(0);  // over an edge with more beyond it; clear for none

private:
    void paint_shade(Painter& painter, const Affine& place, float Vec2::*axis, bool at_start, bool at_end) const;

    Rect view_;
    Rect range_;  // of the offset
    Vec2 offset_;
    Vec2 velocity_;
    Vec2 dragged_;  // since the last frame
    bool grabbed_ = false;
};

void read(const Node& node, ScrollView::Direction& direction, const Binding& binding);

}  // namespace razmgah
