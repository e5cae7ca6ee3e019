/*
 * Decodes UTF-8 text, splits it at newlines and wraps each paragraph to the width in the style. A
 * paragraph is first shaped whole to measure its characters; if it is too wide, `line_end` picks
 * the cuts from those widths and each piece is shaped again, because letters may take other forms
 * at a cut. Besides its glyphs, each line gets stops that pair byte offsets in the text with
 * positions across the line, which is why the offsets travel with the characters.
 */
#include "platform/text/line_breaking.hpp"

#include <optional>
#include <span>

#include "platform/text/fonts.hpp"
#include "platform/text/reading_order.hpp"
#include "platform/text/utf8.hpp"

namespace razmgah {
namespace {

using Line = TextLayout::Line;

struct Characters {
    std::u32string_view text;
    std::span<const std::size_t> offsets;  // in the UTF-8: one for each character, and one for the end

    // Takes one more offset than characters, so that the part has its own end: part(2, 5) has 3
    // characters and 4 offsets.
    Characters part(std::size_t begin, std::size_t end) const {
        return {text.substr(begin, end - begin), offsets.subspan(begin, end - begin + 1)};
    }
};

// Where reading enters and leaves a character.
struct Extent {
    float enter = 0;
    float leave = 0;

    float width() const { return std::abs(leave - enter); }
};

struct ShapedLine {
    Line line;
    std::vector<Extent> extents;  // one for each character
};

// Control characters have no glyphs, and a direction override in a user's name must not turn the line around.
char32_t harmless(char32_t c) {
    // Put in place of the character, which is not left out, so that characters and offsets still
    // match one to one.
    constexpr char32_t invisible = U'\u2060';
    if (c == U'\n') return c;
    if (c == U'\t' || c == U'\u2028' || c == U'\u2029') return U' ';
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool steers_direction = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return control || steers_direction ? invisible : c;
}

// The extent of each cluster, kept at the index of its first character.
std::vector<std::optional<Extent>> cluster_extents(std::span<const ShapedGlyph> glyphs, std::size_t characters,
                                                   float size) {
    std::vector<std::optional<Extent>> extents(characters);
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size();) {
        const std::size_t cluster = glyphs[i].cluster;
        const bool left_to_right = i > 0 && glyphs[i - 1].cluster < cluster;
        const float left = pen;
        for (; i < glyphs.size() && glyphs[i].cluster == cluster; ++i) pen += glyphs[i].advance * size;
        extents.at(cluster) = left_to_right ? Extent{left, pen} : Extent{pen, left};
    }
    return extents;
}

// The characters of a ligature share its width.
std::vector<Extent> character_extents(const std::vector<std::optional<Extent>>& clusters) {
    std::vector<Extent> extents;
    for (std::size_t first = 0; first < clusters.size();) {
        // Only the very first character can lack an extent here, since the count below takes in
        // those that follow; it then gets no width.
        const Extent whole = clusters[first].value_or(Extent{});
        std::size_t count = 1;
        while (first + count < clusters.size() && !clusters[first + count]) ++count;
        const float step = (whole.leave - whole.enter) / float(count);
        for (std::size_t i = 0; i < count; ++i) {
            // A cluster of two characters that runs from 20 to 10 gives 20 to 15 and 15 to 10.
            extents.push_back({whole.enter + step * float(i), whole.enter + step * float(i + 1)});
        }
        first += count;
    }
    return extents;
}

ShapedLine shape_line(Fonts& fonts, const Characters& characters, const TextStyle& style) {
    const MarkedLine marked = mark_reading_order(characters.text);
    const std::vector<ShapedGlyph> glyphs = fonts.shape(marked.characters, style.weight);

    ShapedLine shaped;
    Line& line = shaped.line;
    for (const ShapedGlyph& glyph : glyphs) {
        line.glyphs.push_back({glyph.id, Vec2{line.width, 0} + glyph.offset * style.size});
        line.width += glyph.advance * style.size;
    }
    const auto extents = character_extents(cluster_extents(glyphs, marked.characters.size(), style.size));
    for (std::size_t i = 0; i < characters.text.size(); ++i) {
        // Extents are counted in the marked line, and `indexes` leads from a given character to
        // its place there.
        shaped.extents.push_back(extents[marked.indexes[i]]);
        line.stops.push_back({characters.offsets[i], shaped.extents.back().enter});
    }
    // One more stop for the end, so that even an empty line has one, at 0.
    line.stops.push_back({characters.offsets.back(), shaped.extents.empty() ? 0 : shaped.extents.back().leave});
    return shaped;
}

// Where the line that starts at `begin` ends: after its last whole word, or inside a word too long for any line.
std::size_t line_end(std::u32string_view text, std::span<const Extent> extents, std::size_t begin, float width) {
    std::size_t last_word_end = begin;
    float used = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        used += extents[i].width();
        // A line takes at least one character, however narrow the width, or the caller's loop
        // would never move on.
        if (i == begin) continue;
        if (text[i] == U' ') {
            if (text[i - 1] != U' ') last_word_end = i;
        } else if (used > width) {
            // With characters 3 wide and a width of 10, "ab cd" passes the width at c, and the
            // line ends at 2, after ab.
            return last_word_end > begin ? last_word_end : i;
        }
    }
    // Spaces do not break the line in the loop, so when those at the end pass the width they are
    // cut off here.
    return used > width && last_word_end > begin ? last_word_end : text.size();
}

void add_paragraph(Fonts& fonts, const Characters& paragraph, const TextStyle& style, std::vector<Line>& lines) {
    ShapedLine whole = shape_line(fonts, paragraph, style);
    // Written so that a NaN width, like zero or less, means no wrapping.
    if (!(style.wrap_width > 0) || whole.line.width <= style.wrap_width) {
        lines.push_back(std::move(whole.line));
        return;
    }
    for (std::size_t begin = 0; begin < paragraph.text.size();) {
        std::size_t end = line_end(paragraph.text, whole.extents, begin, style.wrap_width);
        ShapedLine shaped = shape_line(fonts, paragraph.part(begin, end), style);
        // A word cut in the middle ends in a wider final letter, which may no longer fit.
        const bool cuts_word = end < paragraph.text.size() && paragraph.text[end] != U' ';
        if (cuts_word && shaped.line.width > style.wrap_width && end > begin + 1) {
            shaped = shape_line(fonts, paragraph.part(begin, --end), style);
        }
        lines.push_back(std::move(shaped.line));
        // Spaces at a break belong to no line; if nothing else follows, this is npos and ends the
        // loop.
        begin = paragraph.text.find_first_not_of(U' ', end);
    }
}

}  // namespace

std::vector<Line> break_into_lines(Fonts& fonts, std::string_view text, const TextStyle& style) {
    std::u32string decoded;
    // The start of each character and the end of the last: a two-byte letter and then a one-byte
    // one give 0, 2, 3.
    std::vector<std::size_t> offsets{0};
    while (offsets.back() < text.size() && decoded.size() < TextLayout::max_characters) {
        const auto [character, length] = utf8::decode(text, offsets.back());
        decoded += harmless(character);
        offsets.push_back(offsets.back() + length);
    }

    const Characters all{decoded, offsets};
    std::vector<Line> lines;
    // The end itself counts as a beginning, so that an empty text gives one line and a newline at
    // the end gives an empty last one.
    for (std::size_t begin = 0; begin <= decoded.size();) {
        const std::size_t end = std::min(decoded.find(U'\n', begin), decoded.size());
        add_paragraph(fonts, all.part(begin, end), style, lines);
        begin = end + 1;
    }
    return lines;
}

}  // namespace razmgah
