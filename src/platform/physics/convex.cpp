/*
 * Measures gaps between convex shapes with Box2D's distance routine and builds ray tests on top of
 * it. Shapes go in as bare corner points, and their radii are subtracted afterwards. ray_entry
 * treats the tip of the ray as a circle of radius 0 and asks gap_between again after each leap.
 */
#include "platform/physics/convex.hpp"

#include <box2d/b2_distance.h>

namespace razmgah {
namespace {

using Vertices = std::array<b2Vec2, Convex::most_points>;

void fill_proxy(b2DistanceProxy& proxy, Vertices& storage, const Convex& shape) {
    // The proxy keeps a pointer to these vertices, so the storage has to outlive the distance
    // call.
    std::ranges::transform(shape.corners(), storage.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
    proxy.Set(storage.data(), int(shape.count), 0);
}

}  // namespace

Convex Convex::box(const Rect& rect, const Affine& place) {
    return {{place.point(rect.min), place.point({rect.max.x, rect.min.y}), place.point(rect.max),
             place.point({rect.min.x, rect.max.y})},
            4};
}

Rect Convex::bounds() const {
    Rect hull{points[0], points[0]};
    for (const Vec2 point : corners()) hull = joined(hull, {point, point});
    return {hull.min - Vec2{radius, radius}, hull.max + Vec2{radius, radius}};
}

Convex Convex::moved(Vec2 shift) const {
    Convex result = *this;
    for (Vec2& point : result.points) point += shift;
    return result;
}

Gap gap_between(const Convex& from, const Convex& to) {
    Vertices from_vertices, to_vertices;
    b2DistanceInput input;
    fill_proxy(input.proxyA, from_vertices, from);
    fill_proxy(input.proxyB, to_vertices, to);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const b2Vec2 across = output.pointB - output.pointA;
    // Box2D reports 0 once the bare hulls meet, so the width goes below 0 only by the radii: two
    // circles of radius 1 with centers 1.5 apart give -0.5.
    return {output.distance - from.radius - to.radius, normalized({across.x, across.y})};
}

std::optional<RayEntry> ray_entry(const Convex& shape, Vec2 origin, Vec2 direction, float reach) {
    constexpr float close_enough = 1e-3F;
    constexpr int most_rounds = 20;

    // The shape lies wholly behind the tangent at its nearest point, so the ray can leap to that line each time.
    RayEntry entry{0, -direction};
    for (int round = 0; round < most_rounds && entry.distance <= reach; ++round) {
        const Gap gap = gap_between(Convex::circle(origin + direction * entry.distance, 0), shape);
        if (gap.width < close_enough) return entry;
        const float approach = dot(direction, gap.direction);
        // The ray runs along the tangent or away from it, so it can't reach the shape.
        if (approach <= 0) break;
        // With a gap of 2 and an approach of 0.5 the tip must travel 4 to cover the gap.
        entry = {entry.distance + gap.width / approach, -gap.direction};
    }
    return std::nullopt;
}

}  // namespace razmgah
