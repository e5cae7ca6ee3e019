/*
 * Hangs a strip of cloth from a rig's slot by reducing the motion of its anchor to one smoothed
 * bend angle. update() measures the anchor's velocity in the world and eases bend_ towards what
 * that velocity asks for. edges() reads bend_, adds a sine wave driven by the clock and walks down
 * the strip row by row. draw() takes those rows, skips them if they are out of view and joins them
 * into triangles in the rig's colour and flash.
 */
#include "platform/animation/cloth_strip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/clock/clock.hpp"
#include "platform/drawing/painter.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float stir_period = 2.6F;  // seconds
constexpr float stir_lag = 0.9F;     // radians of the stir between one segment and the next
constexpr float follow_rate = 5;     // how fast the bend reaches what the motion asks, per second
constexpr float velocity_rate = 8;   // how fast the motion is taken in, per second
constexpr float least_bend = -12;    // degrees: rising, the cloth lies a little forward along the legs

// A direction turned towards the back of a figure that faces +x in pixels with y down.
Vec2 towards_back(Vec2 down, float angle) {
    // Straight down is (0, 1), and an angle of 90 turns it into (-1, 0), which is behind a figure
    // that faces +x.
    const float a = radians(angle);
    return {down.x * std::cos(a) - down.y * std::sin(a), down.x * std::sin(a) + down.y * std::cos(a)};
}

}  // namespace

void ClothStrip::describe(Schema<ClothStrip>& schema) {
    schema.field("rig", &ClothStrip::rig);
    schema.field("anchor", &ClothStrip::anchor);
    schema.field("sprite", &ClothStrip::sprite);
    schema.field("material", &ClothStrip::material);
    schema.field("color", &ClothStrip::color);
    schema.field("order", &ClothStrip::order);
    schema.field("segments", &ClothStrip::segments);
    schema.field("length", &ClothStrip::length);
    schema.field("top_width", &ClothStrip::top_width);
    schema.field("bottom_width", &ClothStrip::bottom_width);
    schema.field("trail", &ClothStrip::trail);
    schema.field("lift", &ClothStrip::lift);
    schema.field("most", &ClothStrip::most);
    schema.field("stir", &ClothStrip::stir);
}

void ClothStrip::update() {
    const float elapsed = clock().delta();
    // The elapsed time divides the distance below, so a paused clock must leave here.
    if (!rig || elapsed <= 0) return;
    const std::optional<Affine> frame = rig->slot_frame(anchor);
    if (!frame) return;
    const Affine to_world = rig->object().world_transform();
    const Vec2 at = to_world.point(frame->origin);
    // After being enabled there is no earlier anchor to compare with. Taking the motion as zero
    // keeps a jump from the old place from counting as speed.
    const Vec2 moved = placed_ ? (at - last_anchor_) / elapsed : Vec2{};
    last_anchor_ = at;
    placed_ = true;
    // The cap of 1 keeps a long frame from overshooting: at 1/60 s about 13% of the difference is
    // taken in, and from 1/8 s on all of it.
    velocity_ += (moved - velocity_) * std::min(1.0F, elapsed * velocity_rate);
    // The figure's front in the world: mirrored figures face the other way.
    const Vec2 front = normalized(to_world.direction({1, 0}));
    // World y points up, so falling is negative and raises the cloth. With the default settings,
    // running forward at 6 units a second asks for 21 degrees, and falling at 10 adds 20. `most`
    // must not lie below least_bend, since std::clamp needs its bounds in order.
    const float wanted = std::clamp(trail * dot(velocity_, front) - lift * velocity_.y, least_bend, most);
    bend_ += (wanted - bend_) * std::min(1.0F, elapsed * follow_rate);
}

std::vector<TexturedPoint> ClothStrip::edges() {
    std::vector<TexturedPoint> points;
    // The test on `segments` also guards the divisions by it below.
    const std::optional<Affine> frame = rig && segments > 0 ? rig->slot_frame(anchor) : std::nullopt;
    if (!frame) return points;
    // From the rig's pixels to this object's.
    const Affine mine =
        (object().world_transform() * pixels_to_units).inverse() * rig->object().world_transform() * pixels_to_units;
    // Undoes the conversion that Rig::slot_frame ends with, so the bone is back in the rig's
    // pixels with y down, the space in which the strip's length and widths are given.
    const Affine bone = units_to_pixels * *frame * pixels_to_units;
    const Vec2 down = normalized(bone.y_axis);
    const Rect uv = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};
    const float step = length / float(segments);
    // The remainder is taken in double, before narrowing to float, so the stir stays smooth when
    // the clock has run for long.
    const float phase =
        float(std::fmod(clock().time(), double(stir_period)) / stir_period) * 2 * std::numbers::pi_v<float>;

    Vec2 spine = bone.origin;
    Vec2 heading = down;
    for (int row = 0; row <= segments; ++row) {
        const float along = float(row) / float(segments);
        // The lower the cloth, the more it swings.
        const float reach = float(row + 1) / float(segments);
        // With 4 segments and a bend of 40 the segments hang at 10, 20, 30 and 40 degrees, before
        // the stir. The last row works out a fifth direction, which serves just to slant the
        // bottom edge.
        const Vec2 next = towards_back(down, bend_ * reach + stir * reach * std::sin(phase - stir_lag * float(row)));
        // The row lies square to the sum of the directions above and below it, so neighbouring
        // segments share an edge that halves the corner between them and no gap opens. For a cloth
        // hanging straight down this is (1, 0).
        const Vec2 across = normalized(Vec2{heading.y + next.y, -(heading.x + next.x)});
        const float half = mix(top_width, bottom_width, along) / 2;
        const float v = mix(uv.min.y, uv.max.y, along);
        points.push_back({mine.point(spine + across * half), {uv.min.x, v}});
        points.push_back({mine.point(spine - across * half), {uv.max.x, v}});
        spine += next * step;
        heading = next;
    }
    return points;
}

void ClothStrip::draw(Painter& painter, const Affine& place) {
    const std::vector<TexturedPoint> rows = edges();
    // One segment needs two rows of two points. An empty result also leaves here, before rows[0]
    // is read.
    if (rows.size() < 4) return;
    Rect covered{rows[0].position, rows[0].position};
    for (const TexturedPoint& point : rows) covered = joined(covered, {point.position, point.position});
    if (!place.bounds(covered).overlaps(painter.visible())) return;
    std::vector<TexturedPoint> triangles;
    // Two points a row and six corners a segment: 4 segments give 10 points and 24 corners.
    triangles.reserve((rows.size() / 2 - 1) * 6);
    for (std::size_t row = 0; row + 3 < rows.size(); row += 2) {
        const TexturedPoint &left = rows[row], &right = rows[row + 1], &lower_left = rows[row + 2],
                            &lower_right = rows[row + 3];
        // Both triangles share the diagonal from left to lower right and wind the same way round.
        triangles.insert(triangles.end(), {left, right, lower_right, left, lower_right, lower_left});
    }
    // edges() returned points, so `rig` is set here. Its colour is multiplied in, so the cloth
    // fades along with the figure.
    const Color tint = color * rig->color;
    if (tint.a <= 0) return;
    painter.triangles(sprite ? sprite->texture : nullptr, triangles, place, {tint, material, rig->flash});
}

}  // namespace razmgah
