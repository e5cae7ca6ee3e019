// Strews sprites over the floors of the Terrain above it, without an object for each.
#pragma once

#include "platform/drawing/drawable.hpp"

namespace razmgah {

class TerrainScatter final : public Drawable {
public:
    static void describe(Schema<TerrainScatter>& schema);

    void draw(Painter& painter, const Affine& place) override;

    std::vector<Sprite> sprites;  // with their pivots at the foot, and at most two cells wide and tall
    float chance = 0.5F;          // that a cell of floor has one
    Vec2 size{1, 1};              // the least and the greatest scale
    int seed = 0;
};

}  // namespace razmgah
