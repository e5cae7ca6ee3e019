// Triangles as the graphics card takes them.
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Texture;

// Tint, glow, material and flash all fold into three factors. A texel t, whose brightness is b, is drawn as
// t * by_color + b * by_brightness + t.a * by_alpha.
struct Vertex {
    Vec2 position;  // from -1 to 1 across the screen, y up
    Vec2 uv;
    std::array<float, 4> by_color;
    std::array<float, 3> by_brightness;
    std::array<float, 3> by_alpha;
    float depth;  // from 1 down to -1; what is nearer hides what is farther, whichever is drawn first
};

// A picture at the size at which it is drawn.
struct Source {
    Texture* texture = nullptr;  // none stands for white
    int halvings = 0;

    friend bool operator==(const Source&, const Source&) = default;
};

struct DrawCall {
    // So many vertices in a row whose uv point into one picture.
    struct Run {
        Source source;
        std::size_t vertices = 0;
    };

    // Without textures, `by_color` is the colour itself, and the call costs far less.
    bool textured() const { return !runs.empty(); }

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace razmgah
