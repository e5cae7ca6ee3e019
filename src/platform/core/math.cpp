/*
 * Computes transforms, smoothing steps and curve values, with a defined result (zero, the identity
 * or the target) where a plain formula would divide by zero or overshoot.
 */
#include "platform/core/math.hpp"

#include <limits>

namespace razmgah {

int saturating_add(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in a wider type, since overflow of an int is undefined.
    return int(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

Vec2 normalized(Vec2 v) {
    const float size = length(v);
    return size > 1e-6F ? v / size : Vec2{};
}

Vec2 rotated(Vec2 v, float angle) {
    return Affine::from({}, angle).direction(v);
}

Affine Affine::from(Vec2 position, float rotation, Vec2 scale) {
    // Without sine and cosine the off-axis parts are exactly 0, which Batch::rectangle tests for
    // to tell an upright place.
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(radians(rotation));
    const float sine = std::sin(radians(rotation));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (std::abs(area) < 1e-12F) return {};
    Affine result{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area, {}};
    // Uses the axes just inverted, so that the old origin maps back to zero.
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values add up the reach of both sides whichever way they point: a 4 by 2 rectangle
    // turned by 90 degrees becomes 2 by 4.
    return Rect::around(point(rect.center()), {std::abs(x_axis.x * size.x) + std::abs(y_axis.x * size.y),
                                               std::abs(x_axis.y * size.x) + std::abs(y_axis.y * size.y)});
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float elapsed) {
    if (elapsed <= 0) return current;
    const float stiffness = 2 / std::max(smooth_time, 1e-4F);
    const float decay = std::exp(-stiffness * elapsed);
    const float gap = current - target;
    const float drift = (velocity + stiffness * gap) * elapsed;
    // Solves the spring exactly for the time elapsed. From 0 at rest towards 10, with smooth_time
    // 0.5 and elapsed 0.25: stiffness 4, gap and drift -10, new_gap -20 * 0.368 = -7.36, result
    // 2.64.
    const float new_gap = (gap + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // A change of sign means that the target was passed, so the value stops there. A gap of 0 ends
    // there too and drops the velocity.
    if (gap * new_gap > 0) return target + new_gap;
    velocity = 0;
    return target;
}

Vec2 smooth_damp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, float elapsed) {
    return {smooth_damp(current.x, target.x, velocity.x, smooth_time, elapsed),
            smooth_damp(current.y, target.y, velocity.y, smooth_time, elapsed)};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`, so the divisor below stays above 0 even where two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *(next - 1);
    return mix(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

}  // namespace razmgah
