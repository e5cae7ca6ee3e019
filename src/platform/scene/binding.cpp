/*
 * Turns nodes of content files into typed values and into pointers to scene objects. The first
 * step of a path is searched for outwards from the bound object, one enclosing scope at a time,
 * and the remaining steps then lead down from what was found. The `read` overloads for compound
 * values hand their parts to the templates in the header, which pick the overload for each
 * element. A bad value is reported through the node it came from.
 */
#include "platform/scene/binding.hpp"

#include <span>
#include <utility>

#include <fmt/core.h>

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

// An object without a parent still has the root as its last scope. Only the root itself gives
// null, which is what ends the outward searches.
SceneObject* above(SceneObject& object) {
    SceneObject& root = object.scene().root();
    if (&object == &root) return nullptr;
    return object.parent() ? object.parent() : &root;
}

// Each scope leaves out the one below it, which has been searched already: a scene of many objects would otherwise be
// searched as many times as the path from the object to the top is long.
SceneObject* nearest(SceneObject& from, std::string_view name) {
    const SceneObject* searched = nullptr;
    // `std::exchange` moves `scope` up and returns the old one. From C inside B inside A, the
    // search covers C, then B without C, then A without B, then the root without A.
    for (SceneObject* scope = &from; scope; searched = std::exchange(scope, above(*scope))) {
        if (SceneObject* found = scope->find_below(name, searched)) return found;
    }
    return nullptr;
}

// The scope and everything below it, but for the branch of `searched`, one of its children.
template <class Visitor>
void visit_beside(SceneObject& scope, const SceneObject* searched, const Visitor& visitor) {
    // Comparing `searched` with the direct children is enough, because the caller climbs one level
    // at a time.
    visitor(scope);
    for (const auto& child : scope.children()) {
        if (child.get() != searched) child->visit(visitor);
    }
}

[[noreturn]] void fail_no_object(const Node& path, std::string_view name, SceneObject& scope) {
    // The names offered come from the scope where the step failed, so for "A/B" they are the ones
    // found from A on.
    Names known;
    scope.visit([&](const SceneObject& object) { known.push_back(object.name()); });
    path.fail(unknown_name("object", name, known));
}

SceneObject& descend(SceneObject& from, std::span<const std::string_view> steps, const Node& path) {
    SceneObject* current = &from;
    for (const std::string_view step : steps) {
        // ".." takes the plain parent and not `above`, so going up from an object without a parent
        // fails instead of reaching the root.
        SceneObject* next = step == "." ? current : step == ".." ? current->parent() : current->find_below(step);
        if (!next) fail_no_object(path, step, *current);
        current = next;
    }
    return *current;
}

}  // namespace

Engine& Binding::engine() const {
    return object.scene().engine();
}

SceneObject& Binding::find(const Node& path) const {
    const auto steps = split(path.text(), '/');
    // A leading "." or ".." ties the path to the bound object: "../Door" looks below its parent
    // and never further out.
    if (steps[0] == "." || steps[0] == "..") return descend(object, steps, path);
    SceneObject* first = nearest(object, steps[0]);
    if (!first) fail_no_object(path, steps[0], object.scene().root());
    // A path of one step leaves an empty span here, and `descend` then returns `first` itself.
    return descend(*first, std::span(steps).subspan(1), path);
}

std::vector<SceneObject*> Binding::find_list(const Node& list) const {
    std::vector<SceneObject*> found;
    if (!list.is_map()) {
        for (const Node& path : list.items()) found.push_back(&find(path));
        return found;
    }
    list.allow_keys({"all"});
    const Node& path = list.required("all");
    const auto steps = split(path.text(), '/');
    const SceneObject* searched = nullptr;
    // `found` is tested only between scopes, so the nearest scope with a match contributes all its
    // matches and the wider ones none. With three Lamps there, "Lamp/Bulb" gives three Bulbs; a
    // Lamp without a Bulb fails the whole list and is not skipped.
    for (SceneObject* scope = &object; scope && found.empty(); searched = std::exchange(scope, above(*scope))) {
        visit_beside(*scope, searched, [&](SceneObject& each) {
            if (each.name() == steps[0]) found.push_back(&descend(each, std::span(steps).subspan(1), path));
        });
    }
    if (found.empty()) fail_no_object(path, steps[0], object.scene().root());
    return found;
}

void fail_missing_component(const Node& node, const SceneObject& object, std::size_t type_id) {
    // This wording remains when the wanted class was never registered, since only registered types
    // have a name to show.
    std::string_view wanted = "component of the right kind";
    for (const auto& [name, type] : object.scene().engine().content().registry().types()) {
        if (type.id == type_id) wanted = name;
    }
    node.fail(fmt::format("\"{}\" has no {}", object.name(), wanted));
}

void read(const Node& node, bool& value, const Binding& /*binding*/) {
    value = node.flag();
}

void read(const Node& node, int& value, const Binding& /*binding*/) {
    value = node.integer();
}

void read(const Node& node, float& value, const Binding& /*binding*/) {
    value = node.number();
}

void read(const Node& node, std::string& value, const Binding& /*binding*/) {
    value = node.text();
}

void read(const Node& node, SceneName& value, const Binding& binding) {
    const Content& content = binding.engine().content();
    // With `check_scene_names` off, any text is accepted as it stands.
    if (binding.check_scene_names && !content.resolve_scene(node.text())) {
        node.fail_unknown("scene", content.scene_names());
    }
    value = node.text();
}

void read(const Node& node, Vec2& value, const Binding& /*binding*/) {
    value = node.vec2();
}

void read(const Node& node, Rect& value, const Binding& binding) {
    // Reading through an array makes any count but four fail. [0, 1, 4, 3] becomes the corners (0,
    // 1) and (4, 3).
    std::array<float, 4> edges{};
    read(node, edges, binding);
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void read(const Node& node, Color& value, const Binding& /*binding*/) {
    value = node.color();
}

void read(const Node& node, Curve& value, const Binding& binding) {
    read(node, value.keys, binding);
    // Only a step back in time is refused. Two keys may share a time, and an empty list passes.
    if (!std::ranges::is_sorted(value.keys, {}, &Vec2::x)) node.fail("the keys must be in order of time");
}

void read(const Node& node, LayerMask& value, const Binding& binding) {
    // Starting from an empty mask drops any layers set before, so an empty list selects none.
    value = {};
    for (const Node& layer : node.items()) value.add(binding.engine().content().registry().layer(layer));
}

void read(const Node& node, Template& value, const Binding& binding) {
    value = binding.engine().content().find_template(node);
}

}  // namespace razmgah
