// What tools/bake leaves for each folder of art: an index, and the pages that it points into.
#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace razmgah {

inline constexpr std::string_view atlas_index_extension = ".sprites";

// An index is a line that says what it was baked from, and then for each sprite a line with its name and the bytes of
// one of these.
struct AtlasEntry {
    int page = 0;
    Rect uv;
    Rect bounds;
    Vec2 border_min;
    Vec2 border_max;
};

inline std::string atlas_page_file(const std::string& index_file, int page) {
    return index_file + "." + std::to_string(page);
}

// How often a page can be halved before neighbouring sprites run into each other.
inline constexpr int atlas_halvings = 2;

}  // namespace razmgah
