// What the code offers to content files by name: component types, layers and tables.
#pragma once

#include <map>

#include "platform/scene/schema.hpp"

namespace razmgah {

// One row for `repeat`: the names of its columns with their texts.
using TableRow = std::vector<std::pair<std::string, std::string>>;
using TableSource = std::function<std::vector<TableRow>()>;

class Registry {
public:
    template <class T>
    void add(std::string_view name) {
        using Inherited = void (Component::*)();
        ComponentType& type = add_type(name);
        type.id = type_id<T>();
        type.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        type.has_fixed_update = !std::is_same_v<decltype(&T::fixed_update), Inherited>;
        type.has_update = !std::is_same_v<decltype(&T::update), Inherited>;
        type.has_late_update = !std::is_same_v<decltype(&T::late_update), Inherited>;
        if constexpr (requires(Schema<T> schema) { T::describe(schema); }) {
            Schema<T> schema(type);
            T::describe(schema);
        }
    }
    void add_layer(std::string_view name, int layer);
    // Lets content repeat a template over a table that the code owns.
    void add_table(std::string_view name, TableSource rows);

    // These fail with the nearest valid name. A layer is given by its name or its number.
    const ComponentType& type(const Node& name) const;
    int layer(const Node& name) const;

    const std::map<std::string, ComponentType, std::less<>>& types() const { return types_; }
    const NameMap<TableSource>& tables() const { return tables_; }

private:
    ComponentType& add_type(std::string_view name);

    std::map<std::string, ComponentType, std::less<>> types_;
    NameMap<int> layers_;
    NameMap<TableSource> tables_;
};

}  // namespace razmgah
