/*
 * Places an object in the tree and converts between its own space and the world by walking up the
 * parents. Position, rotation and scale are plain local values, so nothing needs updating when a
 * parent moves. Changes of tag, activity, parent or lifetime go through the scene, which keeps its
 * indexes and flags in step.
 */
#include "platform/scene/scene_object.hpp"

#include "platform/scene/scene.hpp"

namespace razmgah {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

Affine SceneObject::world_transform() const {
    Affine transform = local_transform();
    for (const SceneObject* above = parent(); above; above = above->parent()) {
        transform = above->local_transform() * transform;
    }
    return transform;
}

Vec2 SceneObject::world_position() const {
    Vec2 point = position;
    for (const SceneObject* above = parent(); above; above = above->parent()) {
        point = above->local_transform().point(point);
    }
    return point;
}

void SceneObject::set_world_position(Vec2 point) {
    // Needs a parent transform that can be inverted, so no zero scale. Below an unrotated parent
    // at (10, 0) with scale 2, the world point (14, 0) gives position (2, 0).
    position = parent() ? parent()->world_transform().inverse().point(point) : point;
}

float SceneObject::world_rotation() const {
    const Vec2 axis = world_transform().y_axis;
    // An unturned y axis is (0, 1) and gives 0; one that points to (-1, 0) gives 90.
    return degrees(std::atan2(-axis.x, axis.y));
}

void SceneObject::set_tag(std::string_view tag) {
    if (tag_ == tag) return;
    // The index is looked up by the current tag, so the old entry must go before the tag changes.
    // Inactive objects are indexed later, on activation.
    if (active_) scene_->index_tag(*this, false);
    tag_ = tag;
    if (active_) scene_->index_tag(*this, true);
}

void SceneObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    scene_->refresh_activity(*this);
}

void SceneObject::destroy() {
    scene_->doom(*this);
}

void SceneObject::destroy_after(float delay) {
    scene_->doom_later(*this, delay);
}

void SceneObject::survive_scene_loads() {
    set_parent(nullptr);
    survivor_ = true;
}

bool SceneObject::survives_scene_loads() const {
    return parent() ? parent()->survives_scene_loads() : survivor_;
}

void SceneObject::set_parent(SceneObject* parent) {
    SceneObject& target = parent ? *parent : scene_->root();
    if (&target == parent_) return;
    // A move below itself would cut the object off from the root, so it is ignored.
    for (const SceneObject* above = &target; above; above = above->parent_) {
        if (above == this) return;
    }

    const Affine old_space = parent_->world_transform();
    // Leads from the old parent's space through the world into the new one's. With unturned
    // parents at (5, 0) and (2, 0), position (1, 0) becomes (4, 0).
    const Affine change = target.world_transform().inverse() * old_space;
    position = change.point(position);
    // Between parents that differ only in position the scale stays exact, which facing tests rely on.
    if (!same(change.x_axis, {1, 0}) || !same(change.y_axis, {0, 1})) {
        const Affine local = change * local_transform();
        // Lengths carry no sign, so a mirroring goes into the x scale: scale (1, -1) turns into
        // (-1, 1) with half a turn.
        scale = {std::copysign(length(local.x_axis), local.determinant()), length(local.y_axis)};
        rotation = degrees(std::atan2(-local.y_axis.x, local.y_axis.y));
    }

    // Must come before parent_ changes, since leave_parent looks in the old parent's list.
    target.children_.push_back(leave_parent());
    parent_ = &target;
    scene_->refresh_activity(*this);
}

std::unique_ptr<SceneObject> SceneObject::leave_parent() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

SceneObject* SceneObject::find_below(std::string_view name, const SceneObject* searched) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    // Each child's whole subtree is searched before the next child's, so a deeper match below an
    // earlier child wins.
    for (const auto& child : children_) {
        if (child.get() == searched) continue;
        if (SceneObject* found = child->find_below(name)) return found;
    }
    return nullptr;
}

}  // namespace razmgah
