#include "platform/drawing/batch.hpp"

namespace razmgah {
namespace {

// What covers this much of the screen is worth a call of its own, if that keeps it out of the costly shader.
constexpr float large_share = 0.2F;

Vertex shading(const Paint& paint) {
    const float alpha = clamp01(paint.tint.a);
    const float flash = clamp01(paint.flash);
    const auto& [dark, light, strength] = paint.material;
    Vertex vertex{};
    std::size_t i = 0;
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        const float tint = paint.tint.*channel * alpha * (1 - flash);
        vertex.by_color[i] = tint * (1 - strength);
        vertex.by_brightness[i] = tint * strength * (light.*channel - dark.*channel);
        vertex.by_alpha[i++] = tint * strength * dark.*channel + flash * alpha;
    }
    vertex.by_color[3] = alpha * (1 - clamp01(paint.glow));
    return vertex;
}

struct Polygon {
    // Each of the four cuts adds a corner to the triangle; rounding in a sliver can add more.
    std::array<TexturedPoint, 16> corners;
    std::size_t count = 0;

    // Keeps the side of the line `axis` = `limit` that `inward` (1 or -1) points to.
    Polygon cut(float Vec2::*axis, float limit, float inward) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const TexturedPoint& from = corners[i];
            const TexturedPoint& to = corners[(i + 1) % count];
            const float from_depth = (from.position.*axis - limit) * inward;
            const float to_depth = (to.position.*axis - limit) * inward;
            if (from_depth >= 0) kept.corners[kept.count++] = from;
            if (from_depth * to_depth >= 0) continue;
            const float t = from_depth / (from_depth - to_depth);
            kept.corners[kept.count++] = {mix(from.position, to.position, t), mix(from.uv, to.uv, t)};
        }
        return kept;
    }
};

}  // namespace

void Batch::look_through(const Affine& to_screen, Vec2 screen_size) {
    to_device_ = Affine{{2 / screen_size.x, 0}, {0, -2 / screen_size.y}, {-1, 1}} * to_screen;
    pixel_scale_ = length(to_screen.y_axis);
    clips_.assign(1, to_screen.inverse().bounds({{}, screen_size}));
}

void Batch::triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                      const Paint& paint) {
    if (paint.tint.a <= 0) return;
    shape_.clear();
    const auto placed = [&](std::size_t i) { return TexturedPoint{place.point(points[i].position), points[i].uv}; };
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) add_clipped({placed(i), placed(i + 1), placed(i + 2)});
    if (shape_.empty()) return;

    Vertex vertex = shading(paint);
    vertex.slot = float(join_call(texture, paint.flash > 0 || paint.material.strength > 0, screens_covered()));
    for (const TexturedPoint& point : shape_) {
        vertex.position = to_device_.point(point.position);
        vertex.uv = point.uv;
        call_.vertices.push_back(vertex);
    }
}

void Batch::add_clipped(const std::array<TexturedPoint, 3>& triangle) {
    const Rect& clip = clips_.back();
    if (std::ranges::all_of(triangle, [&](const TexturedPoint& point) { return clip.contains(point.position); })) {
        shape_.insert(shape_.end(), triangle.begin(), triangle.end());
        return;
    }
    const Vec2 sum = triangle[0].position + triangle[1].position + triangle[2].position;
    if (!std::isfinite(sum.x + sum.y)) return;

    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const auto axis : {&Vec2::x, &Vec2::y})
        polygon = polygon.cut(axis, clip.min.*axis, 1).cut(axis, clip.max.*axis, -1);
    for (std::size_t i = 2; i < polygon.count; ++i) {
        shape_.insert(shape_.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
}

float Batch::screens_covered() const {
    float area = 0;
    for (std::size_t i = 0; i < shape_.size(); i += 3) {
        const Vec2 corner = shape_[i].position;
        area += std::abs(Affine{shape_[i + 1].position - corner, shape_[i + 2].position - corner}.determinant()) / 2;
    }
    const Vec2 screen = clips_.front().size();
    return area / (screen.x * screen.y);
}

// Starts a new call if need be, and returns the texture's slot.
std::size_t Batch::join_call(Texture* texture, bool recoloured, float screens) {
    const auto slot = [&] { return std::size_t(std::ranges::find(call_.textures, texture) - call_.textures.begin()); };
    const bool stays_plain = call_.plain() && !recoloured && slot() == 0;
    const bool large = (screens > large_share && !recoloured) || (call_.plain() && call_screens_ > large_share);
    if (slot() == DrawCall::most_textures || (large && !stays_plain)) flush();

    if (slot() == call_.textures.size()) call_.textures.push_back(texture);
    call_.recoloured |= recoloured;
    call_screens_ += screens;
    return slot();
}

void Batch::flush() {
    if (!call_.vertices.empty()) submit_(call_);
    call_.vertices.clear();
    call_.textures.clear();
    call_.recoloured = false;
    call_screens_ = 0;
}

}  // namespace razmgah
