/*
 * Keeps the component types, layers and tables under their names, and resolves the names that
 * content uses, failing on the asking node when a type or layer is unknown.
 */
#include "platform/scene/registry.hpp"

namespace razmgah {

ComponentType& Registry::add_type(std::string_view name) {
    const auto [entry, is_new] = types_.try_emplace(std::string(name));
    if (!is_new) throw std::logic_error("component registered twice: " + entry->first);
    entry->second.name = name;
    // Added before the type describes itself, so "enabled" is the first field of every type.
    entry->second.fields.push_back({"enabled"});
    return entry->second;
}

void Registry::add_layer(std::string_view name, int layer) {
    layers_.emplace(name, layer);
}

void Registry::add_table(std::string_view name, TableSource rows) {
    tables_.emplace(name, std::move(rows));
}

const ComponentType& Registry::type(const Node& name) const {
    const auto found = types_.find(name.text());
    if (found == types_.end()) name.fail_unknown("component", names_in(types_));
    return found->second;
}

int Registry::layer(const Node& name) const {
    // Numbers are tried first: "7" is layer 7 whatever the names are, while "40" is out of range
    // and is looked up as a name.
    if (const auto number = parse_int(name.text()); number && *number >= 0 && *number < layer_count) return *number;
    const auto found = layers_.find(name.text());
    if (found == layers_.end()) name.fail_unknown("layer", names_in(layers_));
    return found->second;
}

}  // namespace razmgah
