/*
 * Decides for each floor cell in view whether a sprite stands there, and which, where, how large
 * and facing which way. Nothing is kept between draws: a generator seeded from the cell makes the
 * choices, so they stay the same from frame to frame while the fields and the terrain do.
 */
#include "platform/terrain/terrain_scatter.hpp"

#include "platform/clock/random.hpp"
#include "platform/scene/schema.hpp"
#include "platform/terrain/terrain.hpp"

namespace razmgah {

void TerrainScatter::describe(Schema<TerrainScatter>& schema) {
    schema.field("sprites", &TerrainScatter::sprites);
    schema.field("chance", &TerrainScatter::chance);
    schema.field("size", &TerrainScatter::size);
    schema.field("seed", &TerrainScatter::seed);
    schema.field("order", &TerrainScatter::order);
}

void TerrainScatter::draw(Painter& painter, const Affine& place) {
    const Terrain* terrain = object().get_in_parents<Terrain>();
    if (!terrain || sprites.empty()) return;
    const auto is_floor = [&](Cell cell) { return !terrain->is_solid(cell) && terrain->is_solid(cell + Cell{0, -1}); };

    const Rect seen = (pixels_to_units * place.inverse()).bounds(painter.visible());
    // Sprites rise from their foot, so those standing up to two cells below the view can reach
    // into it, but none from above.
    const Cell low = Cell::at(seen.min) + Cell{-1, -2};
    const Cell high = Cell::at(seen.max) + Cell{1, 0};
    for (Cell cell = low; cell.y <= high.y; ++cell.y) {
        for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
            if (!is_floor(cell)) continue;
            // The rolls below must keep their order, or the same seed gives a different scene.
            Random dice(std::uint64_t(seed) << 40 ^ std::uint64_t(cell.y) << 20 ^ std::uint64_t(cell.x));
            if (dice.between(0, 1) >= chance) continue;

            const Sprite sprite = dice.pick(sprites);
            const float scale = dice.between(size.x, size.y);
            const Vec2 foot = cell.corner() + Vec2{dice.between(0, 1), 0};
            const Vec2 half_width{sprite->bounds.size().x / pixels_per_unit * scale / 2, 0};
            // Both ends need floor too: a sprite two cells wide with its foot at 3.2 spans 2.2 to
            // 4.2, so cells 2 and 4 are checked.
            if (!is_floor(Cell::at(foot - half_width)) || !is_floor(Cell::at(foot + half_width))) continue;

            const Vec2 stretch{dice.range(0, 2) == 0 ? scale : -scale, scale};
            painter.sprite(sprite, place * Affine::from(units_to_pixels.point(foot), 0, stretch));
        }
    }
}

}  // namespace razmgah
