// The components that say where things lie on the screen. The unit is a pixel of the design space, and y points down.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/drawing/drawable.hpp"

namespace razmgah {

class Node;
struct Binding;

// A point of the parent's rectangle, in fractions of it. Along an axis where `min` and `max` differ it is a stretch.
struct Anchor {
    Vec2 min{0.5F, 0.5F};
    Vec2 max{0.5F, 0.5F};
};

struct Insets {
    Vec2 min;  // left and top
    Vec2 max;  // right and bottom

    Vec2 total() const { return min + max; }
    Rect inside(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};

void read(const Node& node, Anchor& anchor, const Binding& binding);  // a name, [x, y] or [left, top, right, bottom]
void read(const Node& node, std::optional<Anchor>& anchor, const Binding& binding);
void read(const Node& node, Insets& insets, const Binding& binding);  // a number, [x, y] or [left, top, right, bottom]

// Everything below it is UI. It always covers the whole screen, wherever it stands in the tree.
class Canvas : public ScreenSpaceRoot {
public:
    static void describe(Schema<Canvas>& schema);

    int order = 0;  // higher lies on top; a nested canvas adds this to its parent's
    // Not shown while a canvas above it lays a backdrop over the screen: an Image, not clear, that blocks touches, on
    // that canvas's own object. For a HUD or a panel that would clash with the panels above it, even dimmed.
    bool hides_under_backdrop = false;
};

// The rectangle of an object. The object's own position, rotation and scale apply on top, around the pivot.
class Box : public Component {
public:
    static void describe(Schema<Box>& schema);

    Anchor anchor;
    std::optional<Anchor> pivot;  // the point of this box that lies on the anchor; by default the same fractions
    Vec2 size;                    // 0 stands for the size of the stack, text or picture on the object
    Vec2 max_size;                // the most that such a size may be, where not 0; a text wraps at this width
    Insets margin;
    // The least room that it is laid out in, along the axes where this is not 0. Where its place is smaller, as on a
    // narrow screen, it keeps that shape and shrinks as a whole to fit. A stretch takes its room from the anchors,
    // anything else from the parent less the margin.
    Vec2 least;
};

// Some of a Box's values, for screens whose design space is from `from` up to `below` wide.
struct BoxShape {
    float from = 0;
    float below = std::numeric_limits<float>::infinity();
    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    std::optional<Vec2> size;
    std::optional<Insets> margin;
    std::optional<Vec2> least;

    bool holds(float width) const { return from <= width && width < below; }
};

void read(const Node& node, BoxShape& shape, const Binding& binding);  // a map of the fields above

// Gives the Box on its object the first of its shapes that holds for the screen's width, and the Box's own values
// where none does. For a layout that reflows where it has no room to stand as it is, or room to spare.
class ReflowBox : public Component {
public:
    static void describe(Schema<ReflowBox>& schema);

    void start() override;
    void update() override;

    std::vector<BoxShape> shapes;

private:
    Box* box_ = nullptr;
    BoxShape own_;                     // the Box's values as they were written
    const BoxShape* shown_ = nullptr;  // the shape given to the Box, if any
};

// Fades everything on and below its object.
class Group : public Component {
public:
    static void describe(Schema<Group>& schema);

    float alpha = 1;
    // Out of sight while a canvas above its own lays a backdrop, as a Canvas with that flag is: for the controls of a
    // screen that would read, even dimmed, as those of the panel over it.
    bool hides_under_backdrop = false;
};

// Deals out a cell to each active child, from the top right; the child's Box places it in that cell.
class Stack : public Component {
public:
    enum class Direction { column, row };
    enum class Align { start, center, end };

    static void describe(Schema<Stack>& schema);

    Direction direction = Direction::column;
    int columns = 1;  // more than one makes a grid
    Vec2 spacing;
    Insets padding;
    Align align = Align::start;  // where the cells go when there is room to spare
};

void read(const Node& node, Stack::Direction& direction, const Binding& binding);
void read(const Node& node, Stack::Align& align, const Binding& binding);

}  // namespace razmgah
