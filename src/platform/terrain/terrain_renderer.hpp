// Dresses the Terrain of its object with the sprites of one sheet.
#pragma once

#include "platform/drawing/drawable.hpp"

namespace razmgah {

// The size of each repeating sprite is a whole number of cells along the way it repeats.
struct GroundSheet {
    Sprite fill;
    Sprite side;    // a left wall; mirrored for a right one
    Sprite under;   // a ceiling
    Sprite top;     // a floor
    Sprite corner;  // the left end of a floor; mirrored for the right end
};

class TerrainRenderer final : public Drawable {
public:
    static void describe(Schema<TerrainRenderer>& schema);

    void draw(Painter& painter, const Affine& place) override;

    GroundSheet sheet;
};

}  // namespace razmgah
