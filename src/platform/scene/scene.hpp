// The tree of live objects: makes them, finds them, calls them and destroys them.
#pragma once

#include <span>

#include "platform/content/template.hpp"
#include "platform/core/names.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }
    // The name of the scene file that is loaded.
    const std::string& name() const { return name_; }
    // The hidden parent of all top-level objects.
    SceneObject& root() { return root_; }

    // Look-ups are indexed, see active objects only, and give the oldest first. Disabled components are found too.
    template <class T>
    T* find() const {
        const auto found = find_all(type_id<T>());
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> find_all() const {
        std::vector<T*> found;
        for (Component* component : find_all(type_id<T>())) found.push_back(static_cast<T*>(component));
        return found;
    }
    SceneObject* find_tagged(std::string_view tag) const;
    // The component on the object with that tag.
    template <class T>
    T* find_tagged(std::string_view tag) const {
        const SceneObject* object = find_tagged(tag);
        return object ? object->get<T>() : nullptr;
    }
    // These views go stale when anything is activated, deactivated, spawned or tagged: copy them before doing so.
    std::span<Component* const> find_all(std::size_t type_id) const;
    std::span<SceneObject* const> find_all_tagged(std::string_view tag) const;

    // Makes a copy of a template, started before this returns. An unset template makes nothing.
    SceneObject* spawn(Template source, Vec2 position, float rotation = 0);
    // The same at the template's own position, below `parent` or at the top level.
    SceneObject* spawn(Template source, SceneObject* parent = nullptr);
    // The same, moved by `shift` from the template's own position.
    SceneObject* spawn_shifted(Template source, SceneObject& parent, Vec2 shift);

    // Builds a copy with all its fields set, and throws it away unstarted. Throws ContentError for a faulty one.
    void check(std::span<const Blueprint> objects);

    // The engine's side.
    void replace(std::string name, std::span<const Blueprint> objects);
    void clear();
    void fixed_update();
    void update();
    void late_update();
    void free_doomed();

private:
    friend class Component;
    friend class SceneObject;

    std::vector<SceneObject*> build(std::span<const Blueprint> objects, SceneObject& parent);
    SceneObject& build_tree(const Blueprint& blueprint, SceneObject& parent);
    void load_fields(const Blueprint& blueprint, SceneObject& object);

    void refresh_activity(SceneObject& object);
    void update_flags(SceneObject& object, std::vector<Component*>& affected);
    static void notify(const std::vector<Component*>& affected);
    void index_tag(SceneObject& object, bool present);
    void index_component(Component& component, bool present);
    template <class T>
    static void keep_sorted(std::vector<T*>& list, T& item, bool present);
    static void call(const std::vector<Component*>& list, void (Component::*handler)());

    void doom(Component& component);
    void doom(SceneObject& object);
    void doom_later(SceneObject& object, float delay);
    void destroy_top_level(bool survivors_too);

    Engine& engine_;
    std::string name_;
    SceneObject root_;
    std::uint64_t next_serial_ = 0;

    std::vector<std::vector<Component*>> by_type_;
    NameMap<std::vector<SceneObject*>> by_tag_;
    std::vector<Component*> with_fixed_update_, with_update_, with_late_update_;

    std::vector<Component*> doomed_components_;
    std::vector<Ref<SceneObject>> doomed_objects_;
    std::vector<std::pair<double, Ref<SceneObject>>> doomed_later_;
};

}  // namespace razmgah
