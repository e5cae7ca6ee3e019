// The one kind of shape that overlap tests and rays work on.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/core/math.hpp"

namespace razmgah {

// Everything within `radius` of the hull of some points: one point makes a circle, two a capsule.
struct Convex {
    static constexpr std::size_t most_points = 8;

    std::array<Vec2, most_points> points{};
    std::size_t count = 0;
    float radius = 0;

    static Convex circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Convex box(const Rect& rect, const Affine& place);

    std::span<const Vec2> corners() const { return {points.data(), count}; }
    Rect bounds() const;
    Convex moved(Vec2 shift) const;
};

struct Gap {
    float width;     // 0 or less for shapes that overlap
    Vec2 direction;  // from the first shape towards the second; of no use if they overlap

    bool closed() const { return width < 1e-5F; }
};
Gap gap_between(const Convex& from, const Convex& to);

struct RayEntry {
    float distance;
    Vec2 normal;
};
// `direction` has length 1. A ray that starts inside enters at distance 0.
std::optional<RayEntry> ray_entry(const Convex& shape, Vec2 origin, Vec2 direction, float reach);

}  // namespace razmgah
