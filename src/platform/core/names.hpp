// Tables keyed by name, and help for a name that was misspelt.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace razmgah {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Looking up a string_view in it allocates nothing.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

using Names = std::vector<std::string>;

template <class Map>
Names names_in(const Map& map) {
    Names names;
    for (const auto& entry : map) names.emplace_back(entry.first);
    return names;
}

std::vector<std::string_view> split(std::string_view text, char separator);

// Says: unknown sprite "hed"; did you mean "head"?
std::string unknown_name(std::string_view kind, std::string_view name, const Names& known);

}  // namespace razmgah
