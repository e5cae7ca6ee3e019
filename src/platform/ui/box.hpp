// The components that say where things lie on the screen. The unit is a pixel of the design space, and y points down.
#pragma once

#include <optional>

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
    // Not shown while a canvas above it lays a backdrop over the screen: an Image, not clear, on that canvas's own
    // object. For things in the world whose panels would clash with a level's panels, even dimmed.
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
};

// Fades everything on and below its object.
class Group : public Component {
public:
    static void describe(Schema<Group>& schema);

    float alpha = 1;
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
