/*
 * Flattens the tree of active objects into a list of drawables, sorts it and draws it from back to
 * front. `gather` walks from parent to child and hands each transform down, while `role_of` tells
 * it what a component is to this pass.
 */
#include "platform/drawing/world_pass.hpp"

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

void WorldPass::paint(Scene& scene, Painter& painter) {
    items_.clear();
    for (const auto& object : scene.root().children()) gather(*object, {});
    // The place in the tree breaks ties: with equal orders a parent is painted before its
    // children, and an earlier sibling before a later one.
    std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(item.order, item.place_in_tree); });
    for (const Item& item : items_) item.drawable->draw(painter, item.place);
}

void WorldPass::gather(const SceneObject& object, const Affine& parent) {
    const auto on_screen = [this](const auto& component) { return role_of(*component) == Role::screen_space; };
    // Returning here leaves out everything below the object too, not just its own components.
    if (!object.active() || std::ranges::any_of(object.components(), on_screen)) return;

    const Affine transform = parent * object.local_transform();
    for (const auto& component : object.components()) {
        if (!component->running() || role_of(*component) != Role::drawable) continue;
        auto* drawable = static_cast<Drawable*>(component.get());
        items_.push_back({drawable->order, items_.size(), drawable, transform * pixels_to_units});
    }
    for (const auto& child : object.children()) gather(*child, transform);
}

WorldPass::Role WorldPass::role_of(const Component& component) {
    const std::size_t type = component.component_type().id;
    if (type >= roles_.size()) roles_.resize(type + 1);
    Role& role = roles_[type];
    if (role == Role::unknown) {
        role = dynamic_cast<const Drawable*>(&component) ? Role::drawable : Role::unseen;
        // Tested last, so that a type which is both drawable and a screen-space root counts as the
        // root.
        if (dynamic_cast<const ScreenSpaceRoot*>(&component)) role = Role::screen_space;
    }
    return role;
}

}  // namespace razmgah
