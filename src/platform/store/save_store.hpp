// The player's saved state: ints, floats and texts by key. Reads come from memory and allocate nothing.
#pragma once

#include <unordered_set>
#include <variant>

#include "platform/core/names.hpp"
#include "platform/store/key.hpp"

namespace razmgah {

// How the copy on disk fares, for the game to tell the player. Whoever keeps the store on disk keeps it up to date.
struct SaveHealth {
    bool unreadable_set_aside = false;  // neither the save nor its good copy could be read, and both were kept aside
    bool unwritable = false;            // the last write failed: what changes now is lost when the game ends
};

// A key that holds nothing, or a value of another type, reads as 0, 0.0 or the empty text.
class SaveStore {
public:
    using Value = std::variant<int, float, std::string>;

    SaveHealth health;

    int get(const IntKey& key, int fallback = 0) const;
    float get(const FloatKey& key, float fallback = 0) const;
    const std::string& get(const TextKey& key) const;
    bool get(const FlagKey& key) const;
    template <class T>
    bool has(const Key<T>& key) const {
        return find(key.name()) != nullptr;
    }

    void set(const IntKey& key, int value) { write(key.name(), value); }
    void set(const FloatKey& key, float value) { write(key.name(), value); }
    void set(const TextKey& key, std::string_view value) { write(key.name(), std::string(value)); }
    void set(const FlagKey& key, bool value) { write(key.name(), std::string(value ? "t" : "f")); }
    // Raises or lowers a counter, stopping at the ends of the int range. Returns the new value.
    int add(const IntKey& key, int amount = 1);

    // By bare name, for the save file, tools and keys that content names.
    const Value* find(std::string_view name) const;
    void write(std::string_view name, Value value);
    const NameMap<Value>& values() const { return values_; }

    // The names whose values have changed since mark_saved().
    const std::unordered_set<std::string_view>& unsaved() const { return unsaved_; }
    void mark_saved() { unsaved_.clear(); }

private:
    NameMap<Value> values_;
    std::unordered_set<std::string_view> unsaved_;  // views of the keys of values_, which are never erased
};

}  // namespace razmgah
