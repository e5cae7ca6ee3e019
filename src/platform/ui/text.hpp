// Right-to-left text in a rectangle.
#pragma once

#include "platform/text/text_layout.hpp"
#include "platform/ui/graphic.hpp"

namespace razmgah {

class Text : public Graphic {
public:
    enum class Vertical { top, middle, bottom };

    static void describe(Schema<Text>& schema);

    Vec2 natural_size(float width) override;
    void paint(Painter& painter, const Affine& place, Vec2 area) override;

    // Both are cheap enough for every frame: nothing is shaped again until something has changed.
    void set_text(std::string_view value) { text = value; }
    void set_number(long long value);

    std::string text;
    float size = 28;
    bool heavy = false;
    Color color = Color::hex(0xFFF3D6);
    float outline = 0;
    Color outline_color = Color::hex(0x2B1424);
    Vec2 shadow;  // its offset
    Color shadow_color{0, 0, 0, 0.45F};
    TextAlign align = TextAlign::center;
    Vertical vertical = Vertical::middle;
    float line_height = TextStyle{}.line_height;
    bool wrap = true;
    bool shrink = true;    // if it does not fit its rectangle
    bool balance = false;  // wrapped lines are made as even as their number allows, so that none is left with a word
    bool caret = false;    // after the last character; a TextField switches it

private:
    struct Fit {
        std::string text;
        TextStyle style;
        Vec2 area;
    };

    TextStyle style(float wrap_width) const;
    const TextLayout& at_full_size(float width);
    float balanced_width(float width);
    const TextLayout& fitted(Vec2 area);

    // Each step keeps its own layout, so that measuring and drawing never undo each other's work.
    TextLayout unwrapped_, wrapped_, shrunk_;
    Fit wrapped_for_;  // the widest area that the wrapped lines are good for
    Fit shrunk_for_;
};

// For a label that content may have left out.
inline void show_text(Text* label, std::string_view value) {
    if (label) label->set_text(value);
}
inline void show_number(Text* label, long long value) {
    if (label) label->set_number(value);
}

void read(const Node& node, TextAlign& align, const Binding& binding);
void read(const Node& node, Text::Vertical& vertical, const Binding& binding);

}  // namespace razmgah
