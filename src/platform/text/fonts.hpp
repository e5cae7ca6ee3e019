// The game's typeface: shapes runs of text into glyphs and renders glyphs into an atlas. Files open on first use.
#pragma once

#include <memory>

#include "platform/text/glyph_atlas.hpp"
#include "platform/text/text_layout.hpp"

namespace razmgah {

// Measured in ems, with y down.
struct ShapedGlyph {
    unsigned id = 0;
    std::size_t cluster = 0;  // the index of the first character that it stands for
    float advance = 0;
    Vec2 offset;
};

// One way of rendering glyphs, in texels.
struct GlyphLook {
    FontWeight weight = FontWeight::bold;
    int size = 0;
    float outline = 0;  // thickens the letters all round
};

class Fonts {
public:
    explicit Fonts(std::string folder);
    ~Fonts();

    // One right-to-left line, as glyphs from left to right.
    std::vector<ShapedGlyph> shape(std::u32string_view line, FontWeight weight);
    // How many lines have been shaped so far.
    long shapings() const { return shapings_; }

    // Valid until the next `trim`.
    const GlyphImage& image(unsigned glyph, const GlyphLook& look);
    // Call between frames: starts the atlas afresh if it has grown too big.
    void trim() { atlas_.trim(); }
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    class Faces;

    Faces& faces();

    std::string folder_;
    std::unique_ptr<Faces> faces_;
    GlyphAtlas atlas_;
    long shapings_ = 0;
};

}  // namespace razmgah
