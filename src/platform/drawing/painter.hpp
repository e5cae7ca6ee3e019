// What components draw with. Whatever is painted later lies on top.
#pragma once

#include <span>

#include "platform/drawing/sprite.hpp"

namespace razmgah {

struct Paint {
    Color tint;
    Material material;
    float flash = 0;  // 1 turns the picture white, as for a hit
    float glow = 0;   // 1 adds the picture to what lies beneath instead of covering it
};

struct TexturedPoint {
    Vec2 position;
    Vec2 uv;
};

// Every `place` maps into the space being drawn: the world, or the design space of the UI.
class Painter {
public:
    virtual ~Painter() = default;

    // Three points make a triangle. Without a texture the tint alone is drawn.
    virtual void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                           const Paint& paint) = 0;
    // Two triangles, unless a painter knows a cheaper way.
    virtual void rectangle(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint);
    // Until the matching pop, nothing is drawn outside this rectangle and those pushed before it.
    virtual void push_clip(const Rect& area) = 0;
    virtual void pop_clip() = 0;

    // The part of the space that is on screen and not clipped away.
    virtual Rect visible() const = 0;
    // Screen pixels to one unit of the space.
    virtual float pixel_scale() const = 0;

    // These take rectangles in the sprite's own pixels, y down, and skip an empty sprite and what is out of sight.
    void quad(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint);
    void sprite(Sprite sprite, const Affine& place, const Paint& paint = {});
    // Fills `area`: stretched, keeping the nine-slice borders if there are any, or repeated from the top left.
    void stretched(Sprite sprite, const Rect& area, const Affine& place, const Paint& paint = {});
    void tiled(Sprite sprite, const Rect& area, const Affine& place, const Paint& paint = {});
};

// What two rectangles share; it has no extent if they lie apart.
Rect intersection(const Rect& a, const Rect& b);

// From a sprite's pixels (y down) to world units (y up), and back.
inline constexpr Affine pixels_to_units{{1 / pixels_per_unit, 0}, {0, -1 / pixels_per_unit}, {}};
inline constexpr Affine units_to_pixels{{pixels_per_unit, 0}, {0, -pixels_per_unit}, {}};

}  // namespace razmgah
