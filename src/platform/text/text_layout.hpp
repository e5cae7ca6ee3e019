// A text shaped into lines of glyphs, ready to be measured and drawn. Lines read from right to left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Fonts;
class Painter;

enum class FontWeight { bold, black };
enum class TextAlign { right, center, left };

struct TextStyle {
    float size = 24;  // the font's em, in pixels
    FontWeight weight = FontWeight::bold;
    TextAlign align = TextAlign::right;  // of each line within the widest
    float wrap_width = 0;                // 0 breaks lines at '\n' only
    float line_height = 1.45F;           // times the size

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextPaint {
    Color color;
    float outline_width = 0;       // in pixels, outside the letters
    Color outline_color{0, 0, 0};  // fades with `color`
};

// Measures are in pixels with y down, from the top left corner of a block of size().
class TextLayout {
public:
    // What follows this many characters is left out.
    static constexpr std::size_t max_characters = 20'000;

    // Does nothing if neither the text nor the style has changed, so it can be called every frame.
    // Bytes that are not UTF-8 show as a replacement mark.
    void set(Fonts& fonts, std::string_view text, const TextStyle& style);

    // The widest line by the height of all lines. An empty text is one line high.
    Vec2 size() const { return size_; }
    int line_count() const { return int(lines_.size()); }

    // Where the caret stands before the character at that byte offset: without width, and one line high.
    Rect caret(std::size_t offset) const;
    // The byte offset whose caret is nearest to the point.
    std::size_t offset_at(Vec2 point) const;

    // `place` maps the block to the space being drawn. Letters are rendered for the size they have on screen.
    void draw(Painter& painter, const Affine& place, const TextPaint& paint = {}) const;

    struct Glyph {
        unsigned id = 0;
        Vec2 position;  // from the start of the line's baseline
    };
    struct CaretStop {
        std::size_t offset = 0;
        float x = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;     // from left to right
        std::vector<CaretStop> stops;  // in the order of the text: one for each character, and one for the end
        float width = 0;
    };

private:
    float line_pitch() const { return style_.size * style_.line_height; }
    Vec2 corner_of(std::size_t line) const;

    Fonts* fonts_ = nullptr;
    std::string text_;
    TextStyle style_;
    std::vector<Line> lines_;
    Vec2 size_;
};

}  // namespace razmgah
