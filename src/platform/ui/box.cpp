#include "platform/ui/box.hpp"

#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr Anchor point(float x, float y) {
    return {{x, y}, {x, y}};
}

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
    read(node, anchor.emplace(), binding);
}

void read(const Node& node, Insets& insets, const Binding& binding) {
    const Rect corners = read_corners(node, binding);
    insets = {corners.min, corners.max};
}

void read(const Node& node, Stack::Direction& direction, const Binding& /*binding*/) {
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
    schema.field("max_size", &Box::max_size);
    schema.field("margin", &Box::margin);
}

void Group::describe(Schema<Group>& schema) {
    schema.field("alpha", &Group::alpha);
}

void Stack::describe(Schema<Stack>& schema) {
    schema.field("direction", &Stack::direction);
    schema.field("columns", &Stack::columns);
    schema.field("spacing", &Stack::spacing);
    schema.field("padding", &Stack::padding);
    schema.field("align", &Stack::align);
}

}  // namespace razmgah
