/*
 * Reads anchors, insets and box shapes from nodes, registers the fields of the layout components,
 * and swaps a Box's values as the screen's design width changes. The readers fill plain values;
 * ReflowBox is the one component here with behaviour. Its start() must run before its update(),
 * because it finds the Box and saves the values to return to.
 */
#include "platform/ui/box.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/ui.hpp"

namespace razmgah {
namespace {

constexpr Anchor point(float x, float y) {
    return {{x, y}, {x, y}};
}

// Equal corners make a point, and corners that differ along an axis a stretch along it: "fill_top"
// spans the width but stays on the top edge.
constexpr std::pair<std::string_view, Anchor> named_anchors[] = {
    {"top_left", point(0, 0)},          {"top", point(0.5F, 0)},
    {"top_right", point(1, 0)},         {"left", point(0, 0.5F)},
    {"center", point(0.5F, 0.5F)},      {"right", point(1, 0.5F)},
    {"bottom_left", point(0, 1)},       {"bottom", point(0.5F, 1)},
    {"bottom_right", point(1, 1)},      {"fill", {{0, 0}, {1, 1}}},
    {"fill_x", {{0, 0.5F}, {1, 0.5F}}}, {"fill_y", {{0.5F, 0}, {0.5F, 1}}},
    {"fill_top", {{0, 0}, {1, 0}}},     {"fill_bottom", {{0, 1}, {1, 1}}},
    {"fill_left", {{0, 0}, {0, 1}}},    {"fill_right", {{1, 0}, {1, 1}}},
};

// Four numbers, or one or two that stand for both corners.
Rect read_corners(const Node& node, const Binding& binding) {
    // The same pair goes to both corners: as insets, [8, 4] means 8 left and right, 4 above and
    // below; as an anchor it is a single point.
    if (!node.is_list() || node.items().size() != 4) return {node.vec2(), node.vec2()};
    Rect corners;
    read(node, corners, binding);
    return corners;
}

}  // namespace

void read(const Node& node, Anchor& anchor, const Binding& binding) {
    if (!node.is_text()) {
        const Rect corners = read_corners(node, binding);
        anchor = {corners.min, corners.max};
        return;
    }
    for (const auto& [name, named] : named_anchors) {
        if (name != node.text()) continue;
        anchor = named;
        return;
    }
    node.fail_unknown("anchor", names_in(named_anchors));
}

void read(const Node& node, std::optional<Anchor>& anchor, const Binding& binding) {
    // emplace() discards an earlier anchor and starts from the default one, the centre.
    read(node, anchor.emplace(), binding);
}

void read(const Node& node, Insets& insets, const Binding& binding) {
    const Rect corners = read_corners(node, binding);
    insets = {corners.min, corners.max};
}

// A key that is absent leaves its optional empty, which ReflowBox takes as "use the Box's own
// value". Without "from" and "below" the shape holds for every width from 0 up.
void read(const Node& node, BoxShape& shape, const Binding& binding) {
    node.allow_keys({"from", "below", "anchor", "pivot", "size", "margin", "least"});
    if (const Node& from = node["from"]) read(from, shape.from, binding);
    if (const Node& below = node["below"]) read(below, shape.below, binding);
    if (const Node& anchor = node["anchor"]) read(anchor, shape.anchor, binding);
    if (const Node& pivot = node["pivot"]) read(pivot, shape.pivot, binding);
    if (const Node& size = node["size"]) read(size, shape.size.emplace(), binding);
    if (const Node& margin = node["margin"]) read(margin, shape.margin.emplace(), binding);
    if (const Node& least = node["least"]) read(least, shape.least.emplace(), binding);
}

void read(const Node& node, Stack::Direction& direction, const Binding& /*binding*/) {
    // The result is cast straight to the enum, so the names must stay in the order of its values.
    direction = Stack::Direction(node.choice("direction", {"column", "row"}));
}

void read(const Node& node, Stack::Align& align, const Binding& /*binding*/) {
    align = Stack::Align(node.choice("alignment", {"start", "center", "end"}));
}

void Canvas::describe(Schema<Canvas>& schema) {
    schema.field("order", &Canvas::order);
    schema.field("hides_under_backdrop", &Canvas::hides_under_backdrop);
}

void Box::describe(Schema<Box>& schema) {
    schema.field("anchor", &Box::anchor);
    schema.field("pivot", &Box::pivot);
    schema.field("size", &Box::size);
    // BoxShape has no counterpart to this field, so a reflow leaves it as it is.
    schema.field("max_size", &Box::max_size);
    schema.field("margin", &Box::margin);
    schema.field("least", &Box::least);
}

void ReflowBox::describe(Schema<ReflowBox>& schema) {
    schema.field("shapes", &ReflowBox::shapes);
}

void ReflowBox::start() {
    box_ = object().get<Box>();
    // Without a Box there is nothing to reshape, and update() would go through a null pointer.
    if (!box_) return set_enabled(false);
    // Must come before update(), which overwrites these values. All but the pivot are sure to be
    // set here, so update() may dereference them unchecked.
    own_ = {
        .anchor = box_->anchor, .pivot = box_->pivot, .size = box_->size, .margin = box_->margin, .least = box_->least};
    update();
}

void ReflowBox::update() {
    const float width = engine().ui().design_size().x;
    // The first match wins, so order matters where ranges overlap. A range includes `from` but not
    // `below`: shapes that meet at 600 never both hold.
    const auto holding = std::ranges::find_if(shapes, [width](const BoxShape& shape) { return shape.holds(width); });
    const BoxShape* shape = holding == shapes.end() ? nullptr : &*holding;
    // The Box is written only when the choice changes, so values set on it in between stay until
    // then. At the start, no match equals the null `shown_`, and the Box keeps what it has.
    if (shape == shown_) return;
    shown_ = shape;
    // What a shape leaves out comes from the saved values, not from the Box, so nothing of the
    // previous shape lingers.
    box_->anchor = shape && shape->anchor ? *shape->anchor : *own_.anchor;
    // Copied as an optional, since an empty pivot has a meaning of its own: the anchor's
    // fractions.
    box_->pivot = shape && shape->pivot ? shape->pivot : own_.pivot;
    box_->size = shape && shape->size ? *shape->size : *own_.size;
    box_->margin = shape && shape->margin ? *shape->margin : *own_.margin;
    box_->least = shape && shape->least ? *shape->least : *own_.least;
}

void Group::describe(Schema<Group>& schema) {
    schema.field("alpha", &Group::alpha);
    schema.field("hides_under_backdrop", &Group::hides_under_backdrop);
}

void Stack::describe(Schema<Stack>& schema) {
    schema.field("direction", &Stack::direction);
    schema.field("columns", &Stack::columns);
    schema.field("spacing", &Stack::spacing);
    schema.field("padding", &Stack::padding);
    schema.field("align", &Stack::align);
}

}  // namespace razmgah
