/*
 * Connects names in scene data to the fields and operations of component classes. A builder fills
 * a component type with entries that hide the concrete class behind functions taking a Component,
 * and loading or binding later looks up an entry and runs it.
 */
#include "platform/scene/schema.hpp"

#include <fmt/core.h>

namespace razmgah {

void Field::load(Component& component, const Node& node, const Binding& binding) const {
    if (type) {
        type->load(locate(component), node, binding);
    } else {
        component.set_enabled(node.flag());
    }
}

std::optional<PlainValue> Field::plain(Component& component) const {
    return type ? type->plain(locate(component)) : PlainValue(component.enabled());
}

Call Operation::bind(const Node& argument, const Binding& binding, const Node& place) const {
    // Each operation has exactly one of the two functions set, so `plain` also tells whether an
    // argument is allowed.
    if (plain && argument) place.fail(fmt::format("{} takes no argument", name));
    if (!plain && !argument) place.fail(fmt::format("{} needs an argument", name));
    return plain ? plain : with_argument(argument, binding);
}

const Field& ComponentType::field(const Node& field_name) const {
    // The reference points into the vector, so it holds only until another field is added.
    return fields[field_name.index_in(fields, name + " field")];
}

const Operation& ComponentType::operation(const Node& operation_name) const {
    return operations[operation_name.index_in(operations, name + " operation")];
}

Component* ComponentType::on(const SceneObject& object) const {
    for (const auto& component : object.components()) {
        // Compares the type's identity, so a derived class does not match, unlike in
        // SceneObject::get.
        if (&component->component_type() == this) return component.get();
    }
    return nullptr;
}

void SchemaBuilder::add(std::string_view name, const FieldType& type, std::function<void*(Component&)> locate) {
    // Only the address of the field type is kept, so it must outlive the entry, as the global
    // field_type objects do.
    type_.fields.push_back({std::string(name), &type, std::move(locate)});
}

void SchemaBuilder::add(std::string_view name, Call call) {
    type_.operations.push_back({std::string(name), std::move(call), {}});
}

void SchemaBuilder::add(std::string_view name, void (Component::*method)()) {
    // The explicit Call picks the overload above; passing the bare method would call this function
    // again without end.
    add(name, Call(method));
}

void SchemaBuilder::add(std::string_view name, std::function<Call(const Node&, const Binding&)> bind) {
    type_.operations.push_back({std::string(name), {}, std::move(bind)});
}

std::string numbered(std::string_view pattern, int number) {
    // The pattern is known only at run time, so fmt checks it here and throws if it is malformed.
    return fmt::format(fmt::runtime(pattern), number);
}

}  // namespace razmgah
