/*
 * Paints a sprite or a plain colour into a rectangle, whole or filled in part. A partial fill does
 * not change how the picture is laid out: paint() sends the whole picture through a
 * CuttingPainter, which trims each triangle to one or two half planes and passes the remains on.
 * Sprite modes therefore need no fill code of their own. The half planes are in the space of
 * `place`, whose origin is the centre of the rectangle.
 */
#include "platform/ui/image.hpp"

#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

// The points p with dot(p, normal) <= reach.
struct HalfPlane {
    // A default half plane has a zero normal and reach, so it keeps every point; a second plane
    // left out thus cuts nothing.
    Vec2 normal;
    float reach = 0;
};

// A triangle, and what two cuts can make of it.
struct Polygon {
    // Cutting a convex shape adds at most one corner, so two cuts turn 3 into 5 at most. A third
    // cut in a row would still fit, a fourth would not.
    std::array<TexturedPoint, 6> corners;
    std::size_t count = 0;

    // Walks round the edges, keeping the corners inside and adding a point wherever an edge
    // crosses the border. Only the test uses plane space; the corners returned stay in the space
    // they came in.
    Polygon cut(const HalfPlane& keep, const Affine& to_plane_space) const {
        const auto excess = [&](const TexturedPoint& corner) {
            return dot(to_plane_space.point(corner.position), keep.normal) - keep.reach;
        };
        Polygon rest;
        for (std::size_t i = 0; i < count; ++i) {
            const TexturedPoint& from = corners[i];
            const TexturedPoint& to = corners[(i + 1) % count];
            const float before = excess(from);
            const float after = excess(to);
            if (before <= 0) rest.corners[rest.count++] = from;
            if ((before <= 0) != (after <= 0)) {
                // The ends lie on different sides, so the divisor is not 0. With -1 before and 3
                // after, t is 0.25. The texture coordinates move by the same share, which crops
                // the picture instead of squeezing it.
                const float t = before / (before - after);
                rest.corners[rest.count++] = {mix(from.position, to.position, t), mix(from.uv, to.uv, t)};
            }
        }
        return rest;
    }
};

// Draws only what lies in both half planes, which are given in the space that `space` places.
class CuttingPainter : public PainterFilter {
public:
    CuttingPainter(Painter& target, const Affine& space, HalfPlane first, HalfPlane second = {})
        : PainterFilter(target), from_drawn_(space.inverse()), first_(first), second_(second) {}

    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override {
        // From the points' own space to the drawn one, then back into the space of the planes.
        const Affine to_planes = from_drawn_ * place;
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
            const Polygon whole{{points[i], points[i + 1], points[i + 2]}, 3};
            const auto [corners, count] = whole.cut(first_, to_planes).cut(second_, to_planes);
            // A fan from the first corner, which works because the remains are convex: five
            // corners give three triangles, and fewer than three give none.
            for (std::size_t last = 2; last < count; ++last) {
                target_.triangles(texture, std::array{corners[0], corners[last - 1], corners[last]}, place, paint);
            }
        }
    }

private:
    Affine from_drawn_;
    HalfPlane first_, second_;
};

}  // namespace

void read(const Node& node, Image::Mode& mode, const Binding& /*binding*/) {
    mode = Image::Mode(node.choice("mode", {"stretch", "tile", "fit"}));
}

void read(const Node& node, Image::Fill& fill, const Binding& /*binding*/) {
    fill = Image::Fill(
        node.choice("fill", {"from_right", "from_left", "from_top", "from_bottom", "clockwise", "counter_clockwise"}));
}

void Image::describe(Schema<Image>& schema) {
    schema.field("sprite", &Image::sprite);
    schema.field("color", &Image::color);
    schema.field("material", &Image::material);
    schema.field("glow", &Image::glow);
    schema.field("mode", &Image::mode);
    schema.field("fill", &Image::fill);
    schema.field("fill_amount", &Image::fill_amount);
    schema.field("blocks_touches", &Image::blocks_touches);
    schema.field("order", &Image::order);
    // Points into the colour, so that alpha can be set without touching red, green and blue.
    schema.field_at<float>("alpha", [](Image& image) { return &image.color.a; });
}

Vec2 Image::natural_size(float /*width*/) {
    return sprite ? sprite->bounds.size() : Vec2{};
}

void Image::paint(Painter& painter, const Affine& place, Vec2 size) {
    const float amount = clamp01(fill_amount);
    if (amount == 0 || color.a <= 0) return;
    if (sprite && mode == Mode::fit) {
        const Vec2 natural = sprite->bounds.size();
        // The smaller ratio wins: a 200 by 50 sprite in a 100 by 100 box becomes 100 by 25,
        // centred. As `size` itself changes, a partial fill measures the picture and not the box.
        size = natural * std::min(size.x / natural.x, size.y / natural.y);
    }
    const Rect area = Rect::around({}, size);
    const auto paint_within = [&](HalfPlane first, HalfPlane second = {}) {
        CuttingPainter cutter(painter, place, first, second);
        paint_whole(cutter, place, area);
    };

    if (amount == 1) {
        paint_whole(painter, place, area);
    } else if (fill < Fill::clockwise) {
        // Indexed by the fill, so it must follow the order of the first four names: a fill from
        // the right grows to the left, one from the top grows down.
        constexpr Vec2 growth[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        const Vec2 direction = growth[int(fill)];
        // The reach counts from the centre: 100 wide and 0.75 full gives 25, which keeps -50 to 25
        // when filling from the left.
        paint_within({direction, std::abs(dot(direction, size)) * (amount - 0.5F)});
    } else {
        // The sweep is no convex shape, but its share of each half of the dial is.
        const Vec2 hand{fill == Fill::clockwise ? 1.0F : -1.0F, 1};
        const HalfPlane first_half{Vec2{-1, 0} * hand};
        // At 0.25 the normal has turned by 90 degrees, so the cut runs level through the centre
        // and leaves half of the first half.
        const HalfPlane behind_hand{rotated({1, 0}, amount * 360) * hand};
        // Past the middle the first half stays whole, since the hand's plane would cut into what
        // is already swept; only the second half is cut then.
        paint_within(first_half, amount < 0.5F ? behind_hand : HalfPlane{});
        if (amount > 0.5F) paint_within({-first_half.normal}, behind_hand);
    }
}

void Image::paint_whole(Painter& painter, const Affine& place, const Rect& area) const {
    const Paint look{.tint = color, .material = material, .glow = glow};
    if (!sprite) {
        painter.quad(nullptr, area, {}, place, look);
    } else if (mode == Mode::tile) {
        painter.tiled(sprite, area, place, look);
    } else if (mode == Mode::fit) {
        // paint() has already given the area the sprite's proportions, so a plain quad does not
        // distort it.
        painter.quad(sprite->texture, area, sprite->uv, place, look);
    } else {
        painter.stretched(sprite, area, place, look);
    }
}

void Slider::describe(Schema<Slider>& schema) {
    schema.field("value", &Slider::value);
    schema.field("fill", &Slider::fill);
}

void Slider::late_update() {
    // Repeated at each late update, so a fill amount set elsewhere on the target is overwritten;
    // change `value` instead.
    if (fill) fill->set_fill_amount(value);
}

}  // namespace razmgah
