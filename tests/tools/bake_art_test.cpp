/*
 * Runs the real baking program on small SVG sheets and checks what it leaves behind. Each test
 * writes sheets under a temporary folder, calls bake(), and then either opens the result as Art or
 * reads what the program printed. Baking again in the same folder is deliberate: it shows which
 * sheets are redone and which sprites vanish. The output in said belongs to the latest run only.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/files.hpp"
#include "platform/drawing/art.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BakeArtTest : public testing::Test {
protected:
    ~BakeArtTest() override { fs::remove_all(folder); }

    void write_sheet(const std::string& name, const std::string& body) const {
        const fs::path path = folder + "/content/art/" + name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#FF0000" data-scale="2">)"
                            << "\n"
                            << body << "</svg>";
    }

    bool bake() {
        // Both output streams go to one file, overwritten by each run, so a message from an
        // earlier bake cannot satisfy a later check.
        const int status =
            std::system(fmt::format("'{1}' '{0}/content' '{0}/baked' >'{0}/said' 2>&1", folder, BAKE_PROGRAM).c_str());
        said = read_file(folder + "/said").value();
        return status == 0;
    }

    Art baked() const { return {folder + "/baked/art", ""}; }

    // mkdtemp fills in the X's in the temporary string, and the result is copied before that
    // string goes away.
    const std::string folder = mkdtemp((testing::TempDir() + "bake_XXXXXX").data());
    std::string said;
};

TEST_F(BakeArtTest, CutsSpritesOutAndBakesAgainOnlyWhatChanged) {
    // The underscored sheet yields no sprites itself, but its ids can be used by sheets in its
    // folder and below.
    write_sheet("a/_motifs.svg", R"(<defs><rect id="block" x="-10" y="-30" width="20" height="30"/></defs>)");
    write_sheet("a/deep/things.svg", R"(<g id="ink"><use href="#block"/></g>
        <g id="tile" data-box="0 -8 8 8" data-slice="1 2 3 4" opacity="0.5"><use href="#block"/></g>)");
    write_sheet("b/other.svg", R"(<g id="dot"><circle r="4"/></g>)");
    ASSERT_TRUE(bake()) << said;

    const Art art = baked();
    ASSERT_THAT(art.names(), ElementsAre("a/deep/things/ink", "a/deep/things/tile", "b/other/dot"));
    // The block spans -10 to 10 and -30 to 0; without a data-box, the bounds come out half a unit
    // wider on every side.
    EXPECT_EQ(art.find("a/deep/things/ink")->bounds, (Rect{{-10.5, -30.5}, {10.5, 0.5}}));
    const Sprite tile = art.find("a/deep/things/tile");
    // The box is x, y, width and height, so it ends at (8, 0), and the block's ink outside it is
    // cut off.
    EXPECT_EQ(tile->bounds, (Rect{{0, -8}, {8, 0}}));
    EXPECT_EQ(tile->border_max, (Vec2{3, 4}));

    const Bitmap image = tile->texture->image();
    // Half of 255 rounds to 128, and red is 128 as well because colours are stored multiplied by
    // their alpha.
    EXPECT_EQ(image.at(15, 15), (Pixel{128, 0, 0, 128}));
    const std::string packed = pack_bitmap(image);
    // Data one byte short must be refused, not unpacked in part.
    EXPECT_FALSE(unpack_bitmap(packed.substr(0, packed.size() - 1)));

    // Only the shared motif changes, yet the sheet that uses it must be baked again.
    write_sheet("a/_motifs.svg", R"(<defs><circle id="block" r="9"/></defs>)");
    ASSERT_TRUE(bake());
    EXPECT_THAT(said, AllOf(HasSubstr("art/a/deep"), Not(HasSubstr("art/b"))));

    // Sprites whose sheet is gone must leave the baked art too.
    fs::remove_all(folder + "/content/art/a");
    ASSERT_TRUE(bake());
    EXPECT_THAT(baked().names(), ElementsAre("b/other/dot"));
}

// Patches split a texture into parts drawn as a plain gradient and parts that need the image. The
// half-transparent rectangle reaches past the circle, so the sprite mixes gradient, translucent
// and empty areas.
TEST_F(BakeArtTest, PatchesCoverAllInkAndTellTheTruthAboutIt) {
    write_sheet("a/b.svg",
                R"svg(<defs><linearGradient id="sky"><stop stop-color="#00F"/><stop offset="1"/></linearGradient>
        </defs><g id="hill"><circle r="200" fill="url(#sky)"/><rect width="301" height="300" opacity="0.5"/></g>)svg");
    ASSERT_TRUE(bake()) << said;
    const Art art = baked();
    Texture& texture = *art.find("a/b/hill")->texture;
    const Bitmap image = texture.image();
    std::size_t textured = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Samples the middle of the pixel, away from its edges.
            const Vec2 uv{(float(x) + 0.5F) / float(image.width), (float(y) + 0.5F) / float(image.height)};
            const Pixel pixel = image.at(x, y);
            int covers = 0;
            for (const Patch& patch : texture.patches()) {
                if (!patch.uv.contains(uv)) continue;
                ++covers;
                textured += !patch.smooth;
                // Both checks read as "if the patch claims it, the pixel agrees"; a gradient may
                // be off by less than 1.5 steps of 255 in blue.
                ASSERT_TRUE(!patch.opaque || pixel.a == 255);
                ASSERT_TRUE(!patch.smooth || std::abs(patch.gradient.at(uv)[2] * 255 - pixel.b) < 1.5F);
            }
            // An overlap would draw ink twice and a gap would lose it; only a fully clear pixel
            // may go uncovered.
            ASSERT_TRUE(covers == 1 || (covers == 0 && pixel.a == 0)) << x << ", " << y;
        }
    }
    EXPECT_LT(textured, image.pixels.size() / 3);
    EXPECT_FALSE(texture.opaque());
}

TEST_F(BakeArtTest, NamesTheFileTheLineAndTheSpriteAtFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g id="a"><circle r="4"></g>)", "Opening and ending tag mismatch"},
        {R"(<g id="a"><circle id="ring" r="4"/><use href="#rng"/></g>)",
         R"(sprite "a": unknown id "rng"; did you mean "ring")"},
        {R"(<g id="a"/>)", R"(sprite "a": draws nothing)"},
        {R"(<g id="a" data-box="0 0 4"/>)", R"(sprite "a": data-box takes 4)"},
        {R"(<g id="a" data-box="0 0 4 4" data-slice="3 0 3 0"/>)", R"(sprite "a": the borders)"},
        {R"(<g id="a"/><g id="a"/>)", R"(sprite "a": the sheet has two)"},
    };
    for (const auto& [body, complaint] : cases) {
        write_sheet("x/bad.svg", body);
        EXPECT_FALSE(bake()) << body;
        EXPECT_THAT(said, HasSubstr("x/bad.svg:2: " + complaint));
    }
}

}  // namespace
}  // namespace razmgah
