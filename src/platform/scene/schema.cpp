#include "platform/scene/schema.hpp"

#include <fmt/core.h>

namespace razmgah {
namespace {

template <class Member>
const Member* find_named(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
const Member& require_named(const std::vector<Member>& members, const Node& name, const std::string& kind) {
    if (const Member* found = find_named(members, name.text())) return *found;
    Names known;
    for (const Member& member : members) known.push_back(member.name);
    name.fail_unknown(kind, known);
}

}  // namespace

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
    if (plain && argument) place.fail(fmt::format("{} takes no argument", name));
    if (!plain && !argument) place.fail(fmt::format("{} needs an argument", name));
    return plain ? plain : with_argument(argument, binding);
}

const Field& ComponentType::field(const Node& field_name) const {
    return require_named(fields, field_name, name + " field");
}

const Operation& ComponentType::operation(const Node& operation_name) const {
    return require_named(operations, operation_name, name + " operation");
}

const Operation* ComponentType::find_operation(std::string_view operation_name) const {
    return find_named(operations, operation_name);
}

Component* ComponentType::on(const SceneObject& object) const {
    for (const auto& component : object.components()) {
        if (&component->component_type() == this) return component.get();
    }
    return nullptr;
}

void SchemaBuilder::add(std::string_view name, const FieldType& type, std::function<void*(Component&)> locate) {
    type_.fields.push_back({std::string(name), &type, std::move(locate)});
}

void SchemaBuilder::add(std::string_view name, Call call) {
    type_.operations.push_back({std::string(name), std::move(call), {}});
}

void SchemaBuilder::add(std::string_view name, void (Component::*method)()) {
    add(name, Call(method));
}

void SchemaBuilder::add(std::string_view name, std::function<Call(const Node&, const Binding&)> bind) {
    type_.operations.push_back({std::string(name), {}, std::move(bind)});
}

std::string numbered(std::string_view pattern, int number) {
    return fmt::format(fmt::runtime(pattern), number);
}

}  // namespace razmgah
