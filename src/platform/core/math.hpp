// Plane geometry, colours and smoothing. Angles are in degrees, counter-clockwise where y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace razmgah {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float radians(float angle) {
    return angle * pi / 180;
}
constexpr float degrees(float angle) {
    return angle * 180 / pi;
}
constexpr float clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;  // written so that NaN gives 0
}

// a + b, stopping at the ends of the int range.
int saturating_add(int a, int b);

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}
// Equality that forgives rounding; this is how scales are compared to tell facing.
constexpr bool same(Vec2 a, Vec2 b) {
    return dot(a - b, a - b) < 1e-10F;
}
// The zero vector stays zero.
Vec2 normalized(Vec2 v);
Vec2 rotated(Vec2 v, float angle);

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle around both.
constexpr Rect joined(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Maps a point p to origin + p.x * x_axis + p.y * y_axis.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    // Scales, then turns, then moves.
    static Affine from(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});

    constexpr Vec2 direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + direction(p); }
    constexpr float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    // A flattened transform has no inverse and gives the identity.
    Affine inverse() const;
    // The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.direction(inner.x_axis), outer.direction(inner.y_axis), outer.point(inner.origin)};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

// Channels from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    static constexpr Color hex(std::uint32_t rgb) {
        return bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255));
    }

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

constexpr float mix(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}
// Eases 0..1 in and out.
constexpr float smooth_step(float t) {
    return t * t * (3 - 2 * t);
}

// One step of a critically damped spring that never overshoots. `velocity` is carried from call to call.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float elapsed);
Vec2 smooth_damp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, float elapsed);

// A value over time: straight lines between keys, level before the first and after the last.
struct Curve {
    std::vector<Vec2> keys;  // (time, value), in order of time

    float evaluate(float time) const;
};

}  // namespace razmgah
