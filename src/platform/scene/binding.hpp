// How values from content files become fields and arguments.
// To make a new type loadable, declare a `read` overload for it beside the type.
#pragma once

#include <array>
#include <type_traits>

#include "platform/content/node.hpp"
#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

// The object whose component is being loaded; names of other objects are looked up from there.
struct Binding {
    SceneObject& object;
    bool check_scene_names = true;

    Engine& engine() const;
    // "." is the object itself and ".." its parent. A name means the nearest object of that name: below this object,
    // else below its parent, and so on up to the whole scene. "A/B" is the B below that A.
    SceneObject& find(const Node& path) const;
    // A list of paths, or {all: PATH} for every match below the nearest object that has any.
    std::vector<SceneObject*> find_list(const Node& list) const;
};

// A text that content must set to a scene that exists.
struct SceneName : std::string {
    using std::string::string;
    SceneName(std::string name) : std::string(std::move(name)) {}
};

void read(const Node& node, bool& value, const Binding& binding);
void read(const Node& node, int& value, const Binding& binding);
void read(const Node& node, float& value, const Binding& binding);
void read(const Node& node, std::string& value, const Binding& binding);
void read(const Node& node, SceneName& value, const Binding& binding);
void read(const Node& node, Vec2& value, const Binding& binding);
void read(const Node& node, Rect& value, const Binding& binding);  // [min x, min y, max x, max y]
void read(const Node& node, Color& value, const Binding& binding);
void read(const Node& node, Curve& value, const Binding& binding);      // [[time, value], ...]
void read(const Node& node, LayerMask& value, const Binding& binding);  // [layer, ...]
void read(const Node& node, Template& value, const Binding& binding);

[[noreturn]] void fail_missing_component(const Node& node, const SceneObject& object, std::size_t type_id);

template <class T>
T* target_on(SceneObject& object, const Node& node) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        T* component = object.get<T>();
        if (!component) fail_missing_component(node, object, type_id<T>());
        return component;
    }
}

// A reference to a component names the object that carries it.
template <class T>
void read(const Node& node, Ref<T>& value, const Binding& binding) {
    value = target_on<T>(binding.find(node), node);
}

template <class T>
void read(const Node& node, std::vector<Ref<T>>& values, const Binding& binding) {
    values.clear();
    for (SceneObject* object : binding.find_list(node)) values.emplace_back(target_on<T>(*object, node));
}

template <class T>
void read(const Node& node, std::vector<T>& values, const Binding& binding) {
    values.clear();
    for (const Node& item : node.items()) read(item, values.emplace_back(), binding);
}

// A map from names to values.
template <class T>
void read(const Node& node, NameMap<T>& values, const Binding& binding) {
    values.clear();
    for (const Node::Entry& entry : node.entries()) read(entry.value, values[entry.key.text()], binding);
}

template <class T, std::size_t count>
void read(const Node& node, std::array<T, count>& values, const Binding& binding) {
    std::vector<T> list;
    read(node, list, binding);
    if (list.size() != count) {
        node.fail("expected " + std::to_string(count) + " entries, found " + std::to_string(list.size()));
    }
    std::move(list.begin(), list.end(), values.begin());
}

}  // namespace razmgah
