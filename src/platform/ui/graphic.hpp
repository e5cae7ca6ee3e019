// The base of the drawables that fill a rectangle.
#pragma once

#include "platform/drawing/drawable.hpp"

namespace razmgah {

class Graphic : public Drawable {
public:
    // The size it would like, given a width or 0 for any.
    virtual Vec2 natural_size(float width) = 0;
    // Fills a rectangle of that size around the origin of `place`.
    virtual void paint(Painter& painter, const Affine& place, Vec2 size) = 0;

    // In the world it is centred on its object, as large as its Box says or else of its natural size.
    void draw(Painter& painter, const Affine& place) final;
};

// Passes everything on to another painter; a derived class changes the triangles on their way.
class PainterFilter : public Painter {
public:
    explicit PainterFilter(Painter& target) : target_(target) {}

    void push_clip(const Rect& area) override { target_.push_clip(area); }
    void pop_clip() override { target_.pop_clip(); }
    Rect visible() const override { return target_.visible(); }
    float pixel_scale() const override { return target_.pixel_scale(); }

protected:
    Painter& target_;
};

}  // namespace razmgah
