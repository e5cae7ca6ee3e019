// The one description of a component's fields and operations, used by the loader, wired events, clips and playtest.
#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <variant>

#include "platform/scene/binding.hpp"

namespace razmgah {

using PlainValue = std::variant<bool, int, float, std::string>;

// What can be done with a field of one C++ type.
struct FieldType {
    const std::type_info& cpp_type;
    void (*load)(void* address, const Node& node, const Binding& binding);
    std::optional<PlainValue> (*plain)(const void* address);
};

template <class M>
inline const FieldType field_type{
    typeid(M),
    [](void* address, const Node& node, const Binding& binding) { read(node, *static_cast<M*>(address), binding); },
    []([[maybe_unused]] const void* address) -> std::optional<PlainValue> {
        if constexpr (std::is_arithmetic_v<M> || std::is_base_of_v<std::string, M>) {
            return PlainValue(*static_cast<const M*>(address));
        } else {
            return std::nullopt;
        }
    }};

struct Field {
    std::string name;
    const FieldType* type = nullptr;  // none for "enabled", the switch that every component has
    std::function<void*(Component&)> locate;

    void load(Component& component, const Node& node, const Binding& binding) const;
    // The value of a number, flag or text field.
    std::optional<PlainValue> plain(Component& component) const;
    // Where the value lies, if it is an M.
    template <class M>
    M* address(Component& component) const {
        return type && type->cpp_type == typeid(M) ? static_cast<M*>(locate(component)) : nullptr;
    }
};

// An operation with its argument settled.
using Call = std::function<void(Component&)>;

struct Operation {
    std::string name;
    Call plain;  // set if it takes no argument
    std::function<Call(const Node&, const Binding&)> with_argument;

    // `argument` is nothing for an operation that takes none; complaints about that point at `place`.
    Call bind(const Node& argument, const Binding& binding, const Node& place) const;
};

struct ComponentType {
    std::string name;
    std::size_t id = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool has_fixed_update = false;
    bool has_update = false;
    bool has_late_update = false;
    std::vector<Field> fields;
    std::vector<Operation> operations;

    // These fail with the nearest valid name.
    const Field& field(const Node& field_name) const;
    const Operation& operation(const Node& operation_name) const;

    // The component of exactly this type on an object.
    Component* on(const SceneObject& object) const;
};

// Members are kept as members of Component, so that the code below is compiled once per field type, not per class.
class SchemaBuilder {
public:
    explicit SchemaBuilder(ComponentType& type) : type_(type) {}

protected:
    void add(std::string_view name, const FieldType& type, std::function<void*(Component&)> locate);
    void add(std::string_view name, Call call);
    void add(std::string_view name, void (Component::*method)());
    void add(std::string_view name, std::function<Call(const Node&, const Binding&)> bind);

    template <class M>
    void add_field(std::string_view name, M Component::*member) {
        add(name, field_type<M>, [member](Component& component) -> void* { return &(component.*member); });
    }

    template <class A, class Action>
    void add_with_argument(std::string_view name, Action action) {
        add(name, [action](const Node& node, const Binding& binding) -> Call {
            using Plain = std::remove_cvref_t<A>;
            std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> argument{};
            read(node, argument, binding);
            return [action, argument](Component& component) { std::invoke(action, component, argument); };
        });
    }

private:
    ComponentType& type_;
};

// Replaces the "{}" in a pattern: numbered("mgs{}txt", 3) is "mgs3txt".
std::string numbered(std::string_view pattern, int number);

template <class T>
class Schema : public SchemaBuilder {
public:
    using SchemaBuilder::SchemaBuilder;

    template <class M, class Owner>
    void field(std::string_view name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        add_field(name, static_cast<M Component::*>(member));
    }

    // Gives each element of an array a name of its own: fields("mgs{}txt", &T::labels, 1) makes "mgs1txt", ...
    template <class M, std::size_t count, class Owner>
    void fields(std::string_view pattern, std::array<M, count> Owner::*member, int first_number) {
        for (std::size_t i = 0; i < count; ++i) {
            field_at<M>(numbered(pattern, first_number + int(i)), [member, i](T& self) { return &(self.*member)[i]; });
        }
    }

    // The same with single letters for names: lettered_fields(&T::slots, 'a') makes "a", "b", ...
    template <class M, std::size_t count>
    void lettered_fields(std::array<M, count> T::*member, char first_letter) {
        for (std::size_t i = 0; i < count; ++i) {
            field_at<M>(std::string(1, char(first_letter + i)), [member, i](T& self) { return &(self.*member)[i]; });
        }
    }

    // A field that is not a direct member; `locate` takes a T& and returns an M*.
    template <class M, class Locate>
    void field_at(std::string_view name, Locate locate) {
        add(name, field_type<M>, [locate](Component& self) -> void* { return locate(static_cast<T&>(self)); });
    }

    template <class Owner>
    void operation(std::string_view name, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        add(name, static_cast<void (Component::*)()>(method));
    }

    template <class Owner>
    void operation(std::string_view name, TimedRoutine (Owner::*routine)()) {
        operation(name, [routine](T& self) { (self.*routine)(); });
    }

    // The argument can be of any type that a field can have.
    template <class A, class Owner>
    void operation(std::string_view name, void (Owner::*method)(A)) {
        static_assert(std::is_base_of_v<Owner, T>);
        add_with_argument<A>(name, static_cast<void (Component::*)(A)>(method));
    }

    // Anything callable with a T&: this is how one function is registered under a family of names.
    template <std::invocable<T&> Action>
    requires(!std::is_member_function_pointer_v<Action>) void operation(std::string_view name, Action action) {
        add(name, Call([action](Component& self) { action(static_cast<T&>(self)); }));
    }

    // The same for one that takes a T& and an argument of type A.
    template <class A, std::invocable<T&, const A&> Action>
    void operation_taking(std::string_view name, Action action) {
        add_with_argument<A>(name,
                             [action](Component& self, const A& argument) { action(static_cast<T&>(self), argument); });
    }
};

}  // namespace razmgah
