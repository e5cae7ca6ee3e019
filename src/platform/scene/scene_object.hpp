// A named place in the scene's tree that carries components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/ref.hpp"

namespace razmgah {

class Component;
class Scene;

inline constexpr std::string_view untagged = "Untagged";

class SceneObject final : public Referable {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();

    // Relative to the parent. In the world y points up; below a Canvas it points down and the unit is a pixel.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    int layer = 0;

    Affine local_transform() const { return Affine::from(position, rotation, scale); }
    Affine world_transform() const;
    Vec2 world_position() const;
    void set_world_position(Vec2 point);
    // How far the object is turned in the world; a mirrored parent reverses the turn.
    float world_rotation() const;
    // The direction of the object's own y axis, of length 1.
    Vec2 up() const { return normalized(world_transform().y_axis); }

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    bool has_tag(std::string_view tag) const { return tag_ == tag; }
    void set_tag(std::string_view tag);

    // Switched on, and so are all its parents.
    bool active() const { return active_; }
    bool active_self() const { return active_self_; }
    void set_active(bool active);
    void activate() { set_active(true); }
    void deactivate() { set_active(false); }

    // Takes effect at the end of the frame; routines end at once.
    void destroy();
    void destroy_after(float delay);
    bool doomed() const { return doomed_; }
    // Moves the object to the top level and keeps it when another scene is loaded.
    void survive_scene_loads();
    bool survives_scene_loads() const;

    // None for a top-level object.
    SceneObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    // Keeps the object where it is in the world. No parent means the top level.
    void set_parent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // The object of that name below this one, active or not; children come before grandchildren. A child already
    // searched through, below which it is known not to be, can be left out.
    SceneObject* find_below(std::string_view name, const SceneObject* searched = nullptr) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first component of that class, or of a class derived from it, enabled or not.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // The same, on this object or else below it, inactive objects included.
    template <class T>
    T* get_in_children() const {
        T* found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->template get_in_children<T>();
        }
        return found;
    }
    // The same, on this object or else on the nearest parent that has one.
    template <class T>
    T* get_in_parents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->get_in_parents<T>();
    }

    // Visits this object and everything below it in file order. The visitor must not change the tree.
    template <class Visitor>
    void visit(const Visitor& visitor) {
        visitor(*this);
        for (const auto& child : children_) child->visit(visitor);
    }

private:
    friend class Scene;

    std::unique_ptr<SceneObject> leave_parent();

    Scene* scene_;
    std::string name_;
    std::string tag_{untagged};
    SceneObject* parent_ = nullptr;  // the scene's hidden root for a top-level object
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_ = 0;
    bool active_self_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool survivor_ = false;
};

}  // namespace razmgah
