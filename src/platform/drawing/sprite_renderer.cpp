/*
 * The sprite is measured in its own pixels, mirrored about its pivot and only then placed, so
 * flipping never moves the object. Drawing and bounds share the same area and mirror, which keeps
 * what is shown and what is reported in step.
 */
#include "platform/drawing/sprite_renderer.hpp"

#include "platform/scene/schema.hpp"

namespace razmgah {

void SpriteRenderer::describe(Schema<SpriteRenderer>& schema) {
    schema.field("sprite", &SpriteRenderer::sprite);
    schema.field("color", &SpriteRenderer::color);
    schema.field("material", &SpriteRenderer::material);
    schema.field("order", &SpriteRenderer::order);
    schema.field("flash", &SpriteRenderer::flash);
    schema.field("glow", &SpriteRenderer::glow);
    schema.field("flip_x", &SpriteRenderer::flip_x);
    schema.field("flip_y", &SpriteRenderer::flip_y);
    schema.field("size", &SpriteRenderer::size);
    schema.field("tile", &SpriteRenderer::tile);
    // This reaches into `color`, so setting either one changes the same alpha.
    schema.field_at<float>("alpha", [](SpriteRenderer& self) { return &self.color.a; });
}

Rect SpriteRenderer::area() const {
    if (!sprite) return {};
    const Vec2 own = sprite->bounds.size() / pixels_per_unit;
    // A sprite of 200 by 100 pixels is 2 by 1 units; a size of {4, 0} gives growth {2, 1}, and an
    // x range of -100 to 100 becomes -200 to 200.
    const Vec2 growth{size.x > 0 ? size.x / own.x : 1, size.y > 0 ? size.y / own.y : 1};
    return {sprite->bounds.min * growth, sprite->bounds.max * growth};
}

Affine SpriteRenderer::mirror() const {
    return {{flip_x ? -1.0F : 1.0F, 0}, {0, flip_y ? -1.0F : 1.0F}, {}};
}

void SpriteRenderer::draw(Painter& painter, const Affine& place) {
    const Paint paint{color, material, flash, glow};
    if (size == Vec2{}) {
        painter.sprite(sprite, place * mirror(), paint);
    } else if (tile) {
        painter.tiled(sprite, area(), place * mirror(), paint);
    } else {
        painter.stretched(sprite, area(), place * mirror(), paint);
    }
}

Rect SpriteRenderer::bounds() const {
    return (object().world_transform() * pixels_to_units * mirror()).bounds(area());
}

}  // namespace razmgah
