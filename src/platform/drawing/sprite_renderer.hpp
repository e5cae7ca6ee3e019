// Shows one sprite at its object.
#pragma once

#include "platform/drawing/drawable.hpp"

namespace razmgah {

class SpriteRenderer : public Drawable {
public:
    static void describe(Schema<SpriteRenderer>& schema);

    void draw(Painter& painter, const Affine& place) override;
    // The upright rectangle that it covers in the world.
    Rect bounds() const;

    Sprite sprite;
    Color color;
    Material material;
    float flash = 0;
    float glow = 0;
    bool flip_x = false;
    bool flip_y = false;
    // In world units; 0 keeps the sprite's own width or height. The pivot keeps its relative place.
    Vec2 size;
    bool tile = false;  // repeats the sprite to fill `size` instead of stretching it

private:
    Rect area() const;
    Affine mirror() const;
};

}  // namespace razmgah
