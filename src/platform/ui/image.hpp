// A picture or a plain colour in a rectangle, and the progress bar made of one.
#pragma once

#include "platform/ui/graphic.hpp"

namespace razmgah {

class Image : public Graphic {
public:
    enum class Mode { stretch, tile, fit };  // stretching keeps nine-slice borders
    // The round ones start at the top.
    enum class Fill { from_right, from_left, from_top, from_bottom, clockwise, counter_clockwise };

    static void describe(Schema<Image>& schema);

    Vec2 natural_size(float width) override;
    void paint(Painter& painter, const Affine& place, Vec2 size) override;

    // Keeps the amount between 0 and 1. One written straight to the field is drawn as if it had been.
    void set_fill_amount(float amount) { fill_amount = clamp01(amount); }

    Sprite sprite;  // without one, the rectangle is filled with `color`
    Color color;
    Material material;
    float glow = 0;
    Mode mode = Mode::stretch;
    Fill fill = Fill::from_right;
    float fill_amount = 1;
    bool blocks_touches = true;  // over its whole rectangle, however clear or unfilled

private:
    void paint_whole(Painter& painter, const Affine& place, const Rect& area) const;
};

void read(const Node& node, Image::Mode& mode, const Binding& binding);
void read(const Node& node, Image::Fill& fill, const Binding& binding);

// Shows a value from 0 to 1 as the fill amount of an image.
class Slider : public Component {
public:
    static void describe(Schema<Slider>& schema);

    void start() override {
        if (enabled()) late_update();
    }
    void late_update() override;

    float value = 0;
    Ref<Image> fill;
};

}  // namespace razmgah
