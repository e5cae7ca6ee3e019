/*
 * Shapes, lays out and draws Persian, Latin and broken text, and judges the result by glyph ids,
 * caret positions and the ink found in the glyph textures. Most checks on order compare caret
 * positions at byte offsets: in a Persian run a later offset lies further left, in a Latin run
 * further right. The fixture owns the fonts, and layouts and painters made in a test depend on
 * them, so shaping counts and atlas pages are compared within a single test.
 */
#include <gmock/gmock.h>

#include "platform/core/files.hpp"
#include "platform/drawing/painter.hpp"
#include "platform/drawing/texture.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/utf8.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;

// Adds up the ink that the triangles would take from their textures once the frame is over.
class InkPainter : public Painter {
public:
    // Takes one call as one glyph quad and keeps the box around its texture coordinates. The box
    // starts from the first point, so a call without points is not allowed.
    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine&, const Paint&) override {
        Rect uv{points[0].uv, points[0].uv};
        for (const TexturedPoint& point : points) uv = joined(uv, {point.uv, point.uv});
        quads.emplace_back(texture, uv);
    }
    void push_clip(const Rect&) override {}
    void pop_clip() override {}
    Rect visible() const override { return {{}, {1280, 720}}; }
    float pixel_scale() const override { return scale; }

    // Reads the textures when it is called, not when the quads were drawn. Asking the same painter
    // twice therefore shows whether later drawing has overwritten the glyphs it used. The far edge
    // of a box is left out, so neighbouring glyphs are not counted.
    long ink() const {
        long sum = 0;
        for (const auto& [texture, uv] : quads) {
            const Bitmap page = texture->image();
            const Vec2 from = uv.min * GlyphAtlas::page_size;
            const Vec2 to = uv.max * GlyphAtlas::page_size;
            for (auto y = std::size_t(from.y); y < std::size_t(to.y); ++y) {
                for (auto x = std::size_t(from.x); x < std::size_t(to.x); ++x) {
                    sum += page.pixels[y * GlyphAtlas::page_size + x].a;
                }
            }
        }
        return sum;
    }

    float scale = 1;
    std::vector<std::pair<Texture*, Rect>> quads;
};

class TextLayoutTest : public testing::Test {
protected:
    TextLayout lay_out(std::string_view text, const TextStyle& style = {}) {
        TextLayout layout;
        layout.set(fonts, text, style);
        return layout;
    }
    InkPainter draw(const TextLayout& layout, float scale = 1, const TextPaint& paint = {}) {
        InkPainter painter;
        painter.scale = scale;
        layout.draw(painter, {}, paint);
        return painter;
    }

    Fonts fonts{content_directory() + "/fonts"};
};

TEST_F(TextLayoutTest, LettersJoinUnlessANonJoinerPartsThem) {
    const auto glyphs = [&](std::u32string_view text) { return fonts.shape(text, FontWeight::bold); };
    const unsigned alone = glyphs(U"ه").front().id;
    // Glyphs come out from left to right, so the first letter of a Persian word is at the back.
    // Joined to the next letter it takes another shape than it has alone.
    EXPECT_NE(glyphs(U"هد").back().id, alone);
    EXPECT_EQ(glyphs(U"ه\u200Cد").back().id, alone);
    EXPECT_NEAR(lay_out("ه\u200Cد").size().x, lay_out("ه").size().x + lay_out("د").size().x, 0.5);
}

TEST_F(TextLayoutTest, BracketsAreMirroredInPersian) {
    const unsigned opens_to_the_right = fonts.shape(U"a(b)c", FontWeight::bold)[1].id;
    // The leftmost glyph here is the closing bracket of the text. Drawn mirrored, it is the same
    // glyph as the opening one in a Latin line.
    EXPECT_EQ(fonts.shape(U"(سکه)", FontWeight::bold).front().id, opens_to_the_right);
}

TEST_F(TextLayoutTest, NumbersAndLatinNamesKeepTheirOrderInAPersianLine) {
    const std::string before = "امتیاز ";
    for (const std::string inner : {"-5", "+10", "3/10", "3 / 10", "12:05:09", "50%", "-2.5%", "10-20", "7", "Ali",
                                    "ali_", "2cool", "+5XP", "Sara Rad 99"}) {
        SCOPED_TRACE(inner);
        const TextLayout layout = lay_out(before + inner + " گرفت");
        const auto x = [&](std::size_t offset) { return layout.caret(offset).min.x; };
        // The inner texts are plain ASCII, so each byte offset is a character, and its caret must
        // lie right of the one before. The two checks after this place the whole piece between its
        // Persian neighbours.
        for (std::size_t i = 1; i < inner.size(); ++i) EXPECT_GT(x(before.size() + i), x(before.size() + i - 1));
        EXPECT_GT(x(before.size() - 1), x(before.size() + inner.size() - 1));
        EXPECT_LT(x(before.size() + inner.size() + 1), x(before.size()));
    }
}

TEST_F(TextLayoutTest, ALatinLineReadsFromTheLeftWithItsSigns) {
    for (const std::string line : {"ali_1@", "ali!", ".x-(1)"}) {
        const TextLayout layout = lay_out(line);
        for (std::size_t i = 1; i <= line.size(); ++i)
            EXPECT_GT(layout.caret(i).min.x, layout.caret(i - 1).min.x) << line;
    }
}

TEST_F(TextLayoutTest, SeparateNumbersFollowEachOtherFromTheRight) {
    const TextLayout layout = lay_out("1 - 2");
    // With no letter to set a direction the line runs from the right, so the 1 at offset 0 lies
    // right of the 2 at offset 4.
    EXPECT_GT(layout.caret(0).min.x, layout.caret(4).min.x);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideOneThatIsTooLong) {
    const float two_words = lay_out("شمشیر پهلوان").size().x;
    const std::string text = "شمشیر پهلوان شمشیر پهلوان شمشیر\n\nسپر";
    const TextLayout layout = lay_out(text, {.wrap_width = two_words + 1});
    // Five words at two to a line make three lines, the empty line is the fourth and the last word
    // the fifth.
    EXPECT_EQ(layout.line_count(), 5);
    EXPECT_FLOAT_EQ(layout.size().x, two_words);
    EXPECT_NEAR(layout.caret(text.find("سپر")).min.x, two_words, 0.01);

    const TextLayout word = lay_out(std::string(100, 'm'), {.wrap_width = 200});
    EXPECT_GT(word.line_count(), 5);
    EXPECT_LE(word.size().x, 200);
    // Even a width that no letter fits into gets one letter on a line, so wrapping always moves
    // on.
    EXPECT_EQ(lay_out("سپر", {.wrap_width = 1}).line_count(), 3);
}

TEST_F(TextLayoutTest, CaretFollowsTypingAndAnswersToATouch) {
    const std::string text = "سلام";
    const TextLayout layout = lay_out(text);
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        EXPECT_GT(layout.caret(offset).min.x, layout.caret(utf8::next(text, offset)).min.x);
        EXPECT_EQ(layout.offset_at(layout.caret(offset).center()), offset);
    }
    // A touch below the text and to its left counts as a touch behind the last letter.
    EXPECT_EQ(layout.offset_at({-50, 500}), text.size());
    const TextLayout name = lay_out("ali");
    EXPECT_FLOAT_EQ(name.caret(3).min.x, name.size().x);
    EXPECT_GT(lay_out("").caret(0).size().y, 0);
}

TEST_F(TextLayoutTest, UnchangedTextIsNotShapedAgain) {
    TextLayout layout = lay_out("سکه 12");
    const long shapings = fonts.shapings();
    layout.set(fonts, "سکه 12", {});
    draw(layout, 2);
    EXPECT_EQ(fonts.shapings(), shapings);
    layout.set(fonts, "سکه 13", {});
    EXPECT_GT(fonts.shapings(), shapings);
}

TEST_F(TextLayoutTest, BrokenAndEndlessTextsDrawSafely) {
    std::string endless;
    while (endless.size() < 1'000'000) endless += "پهلوان پهلوانان ایران زمین (";
    const std::string overridden{'\xE2', '\x80', '\xAE', 'a', 'b', 'c'};
    // The second text needs its length spelled out, because it contains a null byte at which a
    // plain C string would end.
    for (const std::string& text :
         {std::string("\xFF\xC0\x80 \xD8"), std::string("a\0\r\x1B", 4), overridden, endless}) {
        const InkPainter painter = draw(lay_out(text, {.wrap_width = 600}));
        EXPECT_GT(painter.ink(), 0);
        EXPECT_LT(painter.quads.size(), 2000U) << "lines out of sight are skipped";
    }
}

TEST_F(TextLayoutTest, RendersFinerForABiggerScreenAndThickerForAnOutline) {
    const TextLayout layout = lay_out("رزمگاه", {.size = 80});
    const long plain = draw(layout).ink();
    // Twice the scale covers twice as many pixels both ways, hence about four times the ink.
    EXPECT_NEAR(double(draw(layout, 2).ink()) / double(plain), 4, 0.2);
    EXPECT_GT(draw(layout, 1, {.outline_width = 3}).ink(), plain * 5 / 2);
}

TEST_F(TextLayoutTest, AFullAtlasSpoilsNeitherThisFrameNorTheNext) {
    const TextLayout layout = lay_out("abcdefghijklmnopqrstuvwxyz");
    const InkPainter first = draw(layout);
    const long ink = first.ink();
    // A new outline width needs new glyph images, so the loop fills pages until the budget is
    // exceeded. The first painter's pages must still hold their ink then; trim() afterwards brings
    // the atlas back to what one drawing needs.
    for (int width = 1; fonts.atlas().pages_in_use() <= GlyphAtlas::page_budget; ++width) {
        draw(layout, 12, {.outline_width = float(width) / 4});
    }
    EXPECT_EQ(first.ink(), ink);
    fonts.trim();
    EXPECT_EQ(draw(layout).ink(), ink);
    EXPECT_EQ(fonts.atlas().pages_in_use(), 1U);
}

TEST(Utf8, StepsOverWholeCharactersAndSingleBadBytes) {
    const std::string text = "aس\xFF€😀\xD8";
    std::vector<std::size_t> starts;
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        EXPECT_EQ(utf8::previous(text, utf8::next(text, offset)), offset);
        starts.push_back(offset);
    }
    // The characters take 1, 2, 1, 3, 4 and 1 bytes, where a byte that starts nothing valid counts
    // as a character of its own.
    EXPECT_THAT(starts, ElementsAre(0, 1, 3, 4, 7, 11));
    EXPECT_EQ(utf8::length(text), 6U);
    EXPECT_EQ(utf8::first(text, 2), "aس");
    // Besides the lone bad bytes and the line break, an overlong form and an encoded surrogate are
    // dropped.
    EXPECT_EQ(utf8::printable(text + "\n\xC0\x80\xED\xA0\x80"), "aس€😀");
}

}  // namespace
}  // namespace razmgah
