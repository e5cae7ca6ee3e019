// A rectangle of a picture that can be drawn in one way throughout. What no patch covers is transparent.
#pragma once

#include <array>

#include "platform/core/math.hpp"

namespace razmgah {

// Red, green, blue and alpha from 0 to 1, with the alpha multiplied in.
using Texel = std::array<float, 4>;

// A colour that changes evenly across a picture.
struct Gradient {
    Texel origin{1, 1, 1, 1};
    Texel across{};
    Texel down{};

    Texel at(Vec2 point) const {
        Texel texel;
        for (std::size_t i = 0; i < texel.size(); ++i) texel[i] = origin[i] + across[i] * point.x + down[i] * point.y;
        return texel;
    }
};

struct Patch {
    Rect uv;
    bool opaque = false;  // nothing beneath it needs drawing
    bool smooth = false;  // `gradient` can stand in for its texels, at a fraction of the cost
    std::array<char, 2> padding{};
    Gradient gradient;  // over the uv
};

// Patches hold for a picture that is halved no more often than this.
inline constexpr int patch_halvings = 1;

}  // namespace razmgah
