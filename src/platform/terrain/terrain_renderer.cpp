#include "platform/terrain/terrain_renderer.hpp"

#include "platform/scene/schema.hpp"
#include "platform/terrain/terrain.hpp"

namespace razmgah {
namespace {

constexpr Cell left{-1, 0}, right{1, 0}, above{0, 1}, below{0, -1};
constexpr Cell solid_all_round{};

// One sprite, drawn at every solid cell that has air on the given sides.
struct Dressing {
    Sprite GroundSheet::*sprite;
    std::array<Cell, 2> open_sides;
    Cell pivot;  // the cell's corner that it hangs from
    bool repeats_x, repeats_y, mirrored;
};

// From back to front.
constexpr Dressing dressings[] = {
    {&GroundSheet::fill, {}, {0, 1}, true, true, false},
    {&GroundSheet::side, {left}, {0, 1}, false, true, false},
    {&GroundSheet::side, {right}, {1, 1}, false, true, true},
    {&GroundSheet::under, {below}, {0, 0}, true, false, false},
    {&GroundSheet::top, {above}, {0, 1}, true, false, false},
    {&GroundSheet::corner, {above, left}, {0, 1}, false, false, false},
    {&GroundSheet::corner, {above, right}, {1, 1}, false, false, true},
};

bool suits(const Dressing& dressing, const Terrain& terrain, Cell cell) {
    const auto is_open = [&](Cell side) { return side == solid_all_round || !terrain.is_solid(cell + side); };
    return terrain.is_solid(cell) && std::ranges::all_of(dressing.open_sides, is_open);
}

// Draws this cell's share of the sprite. Repeats are counted from the terrain's origin, so that neighbours join up.
void dress(Painter& painter, const Dressing& dressing, Sprite sprite, Cell cell, const Affine& place) {
    const Vec2 pivot = pixels_to_units.inverse().point((cell + dressing.pivot).corner());
    const Vec2 size = sprite->bounds.size();
    Rect area = sprite->bounds;
    Rect uv = sprite->uv;
    const auto cut = [&](float Vec2::*axis) {
        const float turns = pivot.*axis / size.*axis;
        const float uv_size = sprite->uv.size().*axis;
        area.min.*axis = 0;
        area.max.*axis = pixels_per_unit;
        uv.min.*axis += (turns - std::floor(turns)) * uv_size;
        uv.max.*axis = uv.min.*axis + pixels_per_unit / size.*axis * uv_size;
    };
    if (dressing.repeats_x) cut(&Vec2::x);
    if (dressing.repeats_y) cut(&Vec2::y);

    // With one transform for all cells, neighbours share their corners exactly and no crack can open between them.
    const Vec2 facing{dressing.mirrored ? -1.0F : 1.0F, 1};
    painter.quad(sprite->texture, {pivot + area.min * facing, pivot + area.max * facing}, uv, place, {});
}

}  // namespace

static void read(const Node& node, GroundSheet& sheet, const Binding& binding) {
    const auto piece = [&](const char* id) {
        Sprite sprite;
        read(node.with_text(node.text() + "/" + id), sprite, binding);
        return sprite;
    };
    sheet = {piece("fill"), piece("side"), piece("under"), piece("top"), piece("corner")};
}

void TerrainRenderer::describe(Schema<TerrainRenderer>& schema) {
    schema.field("sheet", &TerrainRenderer::sheet);
    schema.field("order", &TerrainRenderer::order);
}

void TerrainRenderer::draw(Painter& painter, const Affine& place) {
    const Terrain* terrain = object().get<Terrain>();
    if (!terrain || !sheet.fill) return;

    // One more cell all round, for the grass that hangs over from it.
    const Rect seen = (pixels_to_units * place.inverse()).bounds(painter.visible());
    const Cell low = Cell::at(seen.min) + left + below;
    const Cell high = Cell::at(seen.max) + right + above;
    for (const Dressing& dressing : dressings) {
        for (Cell cell = low; cell.y <= high.y; ++cell.y) {
            for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
                if (suits(dressing, *terrain, cell)) dress(painter, dressing, sheet.*dressing.sprite, cell, place);
            }
        }
    }
}

}  // namespace razmgah
