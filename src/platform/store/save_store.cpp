/*
 * Keeps values in a map and the names of changed ones in a set. Typed reads go through find(), and
 * changes go through write(), which is what keeps the set right.
 */
#include "platform/store/save_store.hpp"

#include "platform/core/math.hpp"

namespace razmgah {

const SaveStore::Value* SaveStore::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

int SaveStore::get(const IntKey& key, int fallback) const {
    // get_if gives null for a null pointer as well as for another type, so both cases end in the
    // fallback.
    const auto* value = std::get_if<int>(find(key.name()));
    return value ? *value : fallback;
}

float SaveStore::get(const FloatKey& key, float fallback) const {
    const auto* value = std::get_if<float>(find(key.name()));
    return value ? *value : fallback;
}

const std::string& SaveStore::get(const TextKey& key) const {
    static const std::string empty;
    const auto* value = std::get_if<std::string>(find(key.name()));
    return value ? *value : empty;
}

bool SaveStore::get(const FlagKey& key) const {
    const auto* value = std::get_if<std::string>(find(key.name()));
    return value && *value == "t";
}

int SaveStore::add(const IntKey& key, int amount) {
    const int sum = saturating_add(get(key), amount);
    set(key, sum);
    return sum;
}

void SaveStore::write(std::string_view name, Value value) {
    auto entry = values_.find(name);
    if (entry == values_.end()) {
        entry = values_.emplace(name, std::move(value)).first;
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    // The view must point at the map's own key, because `name` may belong to a Key that dies with
    // the call.
    unsaved_.insert(entry->first);
}

}  // namespace razmgah
