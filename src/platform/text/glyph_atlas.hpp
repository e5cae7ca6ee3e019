// Rendered glyphs, packed in rows on texture pages.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"

namespace razmgah {

class Texture;

// One byte of coverage a texel; `left` and `top` are measured from the pen, with y down.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int pitch = 0;
    const std::uint8_t* coverage = nullptr;
};

struct GlyphImage {
    Texture* texture = nullptr;  // none for a blank glyph
    Rect uv;
    Rect bounds;  // around the pen, in texels
};

// A full page is never reused in the middle of a frame, while triangles that point into it may still be waiting to
// be drawn. The atlas takes another page, and `trim` starts it afresh between frames.
class GlyphAtlas {
public:
    static constexpr int page_size = 512;
    static constexpr std::size_t page_budget = 6;

    GlyphAtlas();
    ~GlyphAtlas();

    const GlyphImage* find(std::uint64_t key) const;
    const GlyphImage& add(std::uint64_t key, const GlyphBitmap& bitmap);
    // Forgets every glyph if more pages than the budget are in use.
    void trim();

    std::size_t pages_in_use() const { return pages_in_use_; }

private:
    struct Row {
        Texture* page = nullptr;
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    Row& row_for(int width, int height);

    std::unordered_map<std::uint64_t, GlyphImage> images_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::size_t pages_in_use_ = 0;
    std::vector<Row> rows_;
};

}  // namespace razmgah
