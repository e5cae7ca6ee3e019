// Lays pictures out on atlas pages.
#pragma once

#include "platform/drawing/atlas_index.hpp"
#include "platform/drawing/bitmap.hpp"

namespace razmgah {

inline constexpr int page_side = 2048;
// Each picture's edge is repeated this far outwards, so that filtering picks up neither a neighbour nor a gap.
inline constexpr int gutter = 1 << atlas_halvings;
inline constexpr int largest_picture = page_side - 2 * gutter;

struct Atlas {
    std::vector<Bitmap> pages;
    std::vector<AtlasEntry> entries;  // one for each picture, with its page and uv set
};

Atlas pack_atlas(const std::vector<const Bitmap*>& pictures);

}  // namespace razmgah
