/*
 * Packs glyphs from left to right into rows on square pages, and remembers by key where each one
 * lies. `trim` forgets the places but keeps the textures, which `row_for` clears before filling
 * them again. What `find` and `add` return is therefore good until a `trim` that empties the
 * atlas.
 */
#include "platform/text/glyph_atlas.hpp"

#include "platform/drawing/texture.hpp"

namespace razmgah {
namespace {

constexpr int margin = 1;    // clear texels around a glyph, so that its edge fades out and takes in no neighbour
constexpr int row_step = 8;  // glyphs of about the same height share a row

Vec2 texels(int x, int y) {
    return {float(x), float(y)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphImage* GlyphAtlas::find(std::uint64_t key) const {
    const auto found = images_.find(key);
    return found == images_.end() ? nullptr : &found->second;
}

const GlyphImage& GlyphAtlas::add(std::uint64_t key, const GlyphBitmap& bitmap) {
    // Entered before the checks, so that a blank or oversized glyph is remembered too and comes
    // back without a texture.
    GlyphImage& image = images_[key];
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (!bitmap.coverage || width > page_size || height > page_size) return image;

    Row& row = row_for(width, height);
    row.page->write_coverage(row.filled + margin, row.y + margin, bitmap.width, bitmap.height, bitmap.coverage,
                             bitmap.pitch);
    const Vec2 size = texels(width, height);
    const Vec2 on_page = texels(row.filled, row.y);
    const Vec2 from_pen = texels(bitmap.left - margin, bitmap.top - margin);
    row.filled += width;
    image = {row.page, {on_page / page_size, (on_page + size) / page_size}, {from_pen, from_pen + size}};
    return image;
}

GlyphAtlas::Row& GlyphAtlas::row_for(int width, int height) {
    // Rounded up to whole steps: 18 becomes (18 + 7) / 8 * 8 = 24.
    const int row_height = (height + row_step - 1) / row_step * row_step;
    for (Row& row : rows_) {
        if (row.height == row_height && row.filled + width <= page_size) return row;
    }
    // Having no rows counts as a full page, so that the first page is taken below.
    int y = rows_.empty() ? page_size : rows_.back().y + rows_.back().height;
    if (y + row_height > page_size) {
        if (pages_in_use_ == pages_.size()) {
            pages_.push_back(std::make_unique<Texture>(page_size, page_size));
        } else {
            // This page was filled before a `trim`, and its old glyphs would show in the margins
            // of the new ones.
            pages_[pages_in_use_]->clear();
        }
        ++pages_in_use_;
        y = 0;
    }
    rows_.push_back({pages_[pages_in_use_ - 1].get(), y, row_height});
    return rows_.back();
}

void GlyphAtlas::trim() {
    if (pages_in_use_ <= page_budget) return;
    images_.clear();
    rows_.clear();
    pages_in_use_ = 0;
}

}  // namespace razmgah
