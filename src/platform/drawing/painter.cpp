/*
 * Breaks sprites, nine-slices and tiled areas down into rectangles, and those into triangles.
 * sprite, stretched and tiled all go through quad, which drops what can't be seen before rectangle
 * is called. A painter may override rectangle to treat it as a whole; otherwise it ends up in
 * triangles.
 */
#include "platform/drawing/painter.hpp"

#include <array>

namespace razmgah {
namespace {

// Where the three parts of a nine-slice begin and end along one axis.
using Cuts = std::array<float, 4>;

// Borders that don't fit shrink until they meet.
Cuts cuts(float from, float to, float near_border, float far_border) {
    const float borders = near_border + far_border;
    // Borders of 20 and 40 in a width of 30 are halved, which gives the cuts 0, 10, 10, 30 and an
    // empty middle.
    const float fit = borders > to - from ? (to - from) / borders : 1;
    return {from, from + near_border * fit, to - far_border * fit, to};
}

Vec2 share(Vec2 part, Vec2 whole) {
    return {part.x / whole.x, part.y / whole.y};
}

bool has_extent(const Rect& area) {
    return area.size().x > 0 && area.size().y > 0;
}

}  // namespace

// Tests the bounds of the placed area, so a turned rectangle may pass although only its bounding
// box is in sight.
void Painter::quad(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint) {
    if (paint.tint.a > 0 && place.bounds(area).overlaps(visible())) rectangle(texture, area, uv, place, paint);
}

void Painter::rectangle(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint) {
    const TexturedPoint top_left{area.min, uv.min};
    const TexturedPoint top_right{{area.max.x, area.min.y}, {uv.max.x, uv.min.y}};
    const TexturedPoint bottom_left{{area.min.x, area.max.y}, {uv.min.x, uv.max.y}};
    const TexturedPoint bottom_right{area.max, uv.max};
    // Both triangles share the diagonal from top left to bottom right.
    triangles(texture, std::array{top_left, top_right, bottom_right, top_left, bottom_right, bottom_left}, place,
              paint);
}

void Painter::sprite(Sprite sprite, const Affine& place, const Paint& paint) {
    if (sprite) quad(sprite->texture, sprite->bounds, sprite->uv, place, paint);
}

void Painter::stretched(Sprite sprite, const Rect& area, const Affine& place, const Paint& paint) {
    if (!sprite || !has_extent(area)) return;
    const Vec2 uv_per_pixel = share(sprite->uv.size(), sprite->bounds.size());
    const Vec2 uv_near = sprite->border_min * uv_per_pixel;
    const Vec2 uv_far = sprite->border_max * uv_per_pixel;
    // Borders keep their size in pixels while the middle stretches. A sprite 30 wide with borders
    // of 10 and u from 0 to 0.3, drawn 100 wide, is cut at x 0, 10, 90, 100 and at u 0, 0.1, 0.2,
    // 0.3.
    const Cuts x = cuts(area.min.x, area.max.x, sprite->border_min.x, sprite->border_max.x);
    const Cuts y = cuts(area.min.y, area.max.y, sprite->border_min.y, sprite->border_max.y);
    const Cuts u = cuts(sprite->uv.min.x, sprite->uv.max.x, uv_near.x, uv_far.x);
    const Cuts v = cuts(sprite->uv.min.y, sprite->uv.max.y, uv_near.y, uv_far.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            if (!has_extent(cell)) continue;
            quad(sprite->texture, cell, {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, place, paint);
        }
    }
}

void Painter::tiled(Sprite sprite, const Rect& area, const Affine& place, const Paint& paint) {
    // A place that flattens everything has no inverse, which the next step needs.
    if (!sprite || place.determinant() == 0) return;
    const Vec2 tile = sprite->bounds.size();
    // Brings the visible part back into the area's own space, so that the loops visit only tiles
    // near it, however large the area is.
    const Rect seen = intersection(place.inverse().bounds(visible()), area);
    if (!has_extent(seen)) return;

    const Vec2 first = share(seen.min - area.min, tile);
    const Vec2 last = share(seen.max - area.min, tile);
    const auto corner = [&](int column, int row) { return area.min + tile * Vec2{float(column), float(row)}; };
    // Tiles are counted from the area's corner. With tiles of 32 and a seen part from 40 to 100,
    // first is 1.25 and last 3.125, so 1, 2 and 3 are drawn.
    for (int row = int(first.y); float(row) < last.y; ++row) {
        for (int column = int(first.x); float(column) < last.x; ++column) {
            const Rect cell = intersection({corner(column, row), corner(column + 1, row + 1)}, area);
            // A tile cut off by the far edge shows only that share of the picture instead of being
            // squeezed.
            const Rect uv{sprite->uv.min, sprite->uv.min + sprite->uv.size() * share(cell.size(), tile)};
            quad(sprite->texture, cell, uv, place, paint);
        }
    }
}

// Areas that don't meet give an empty one, never a negative size: 0 to 10 and 20 to 30 give 20 to
// 20.
Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

}  // namespace razmgah
