// Gathers what is painted into as few draw calls as it pays to make. It needs no graphics card itself.
#pragma once

#include <array>
#include <functional>

#include "platform/drawing/painter.hpp"

namespace razmgah {

// Tint, glow, material and flash all fold into three factors. A texel t, whose brightness is b, is drawn as
// t * by_color + b * by_brightness + t.a * by_alpha.
struct Vertex {
    Vec2 position;  // from -1 to 1 across the screen, y up
    Vec2 uv;
    std::array<float, 4> by_color;
    std::array<float, 3> by_brightness;
    std::array<float, 3> by_alpha;
    float slot;  // which of the call's textures
};

struct DrawCall {
    static constexpr std::size_t most_textures = 6;

    // A plain call runs through a much cheaper shader.
    bool plain() const { return textures.size() <= 1 && !recoloured; }

    std::vector<Vertex> vertices;
    std::vector<Texture*> textures;  // none stands for white
    bool recoloured = false;
};

class Batch final : public Painter {
public:
    explicit Batch(std::function<void(const DrawCall&)> submit) : submit_(std::move(submit)) {}

    // Starts on another space. `to_screen` gives pixels from the top left, and must not turn anything.
    void look_through(const Affine& to_screen, Vec2 screen_size);
    // Submits what is waiting.
    void flush();

    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override;
    void push_clip(const Rect& area) override { clips_.push_back(intersection(visible(), area)); }
    void pop_clip() override { clips_.pop_back(); }
    Rect visible() const override { return clips_.back(); }
    float pixel_scale() const override { return pixel_scale_; }

private:
    void add_clipped(const std::array<TexturedPoint, 3>& triangle);
    float screens_covered() const;
    std::size_t join_call(Texture* texture, bool recoloured, float screens);

    std::function<void(const DrawCall&)> submit_;
    Affine to_device_;
    float pixel_scale_ = 1;
    std::vector<Rect> clips_;
    std::vector<TexturedPoint> shape_;  // what is being painted, placed and clipped
    DrawCall call_;
    float call_screens_ = 0;
};

}  // namespace razmgah
