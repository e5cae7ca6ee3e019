/*
 * Paints through a Batch and checks the triangles and draw calls that come out: slices, tiles,
 * clips, hidden quads, atlas places, sprites, cameras and particles. The fixture's extent()
 * finishes the batch, remembers its last call and clears the batch, so one painting can be
 * measured several times and the next starts afresh. The scene tests build their objects from
 * YAML, let frames pass and then look at bounds, counts or painted boxes. The bitmap test stands
 * apart and needs no stage.
 */
#include <tuple>

#include "platform/clock/random.hpp"
#include "platform/drawing/atlas.hpp"
#include "platform/drawing/batch.hpp"
#include "platform/drawing/bitmap.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/drawing/particle_emitter.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/drawing/texture.hpp"
#include "platform/drawing/world_pass.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The distances of both corners are summed, so 0.02 is the slack for the whole box and not for
// each side.
void expect_near(const Rect& found, const Rect& wanted) {
    EXPECT_LT(distance(found.min, wanted.min) + distance(found.max, wanted.max), 0.02)
        << found.min.x << " " << found.min.y << " " << found.max.x << " " << found.max.y;
}

// Paints on a space from -100 to 100 both ways, and keeps the last draw call.
class DrawingTest : public Stage {
protected:
    // The -1 turns y upwards: the point (0, 50) lands on pixel (100, 50), counted from the top.
    // Finished vertices run from -1 to 1 over this view, which is why extent() multiplies them by
    // 100.
    DrawingTest() { batch.look_through(Affine::from({100, 100}, 0, {1, -1}), {200, 200}); }

    // The box around some vertices of the last call, in the space and in the texture.
    std::pair<Rect, Rect> extent(std::size_t first = 0, std::size_t count = std::dynamic_extent) {
        // A second extent() after one painting finds the batch already cleared, and then measures
        // the call kept from the first. This counts on finish() giving at least one call even when
        // nothing was painted.
        if (const auto calls = batch.finish(); !calls.back().vertices.empty()) last_call = calls.back();
        batch.clear();
        const auto grown = [](Rect box, Vec2 point) { return joined(box, {point, point}); };
        // An inside-out box, so that the first point joined to it sets all four sides.
        const Rect none{{1e6, 1e6}, {-1e6, -1e6}};
        std::pair boxes{none, none};
        for (const Vertex& vertex : std::span(last_call.vertices).subspan(first, count)) {
            boxes = {grown(boxes.first, vertex.position * 100), grown(boxes.second, vertex.uv)};
        }
        return boxes;
    }

    Batch batch;
    DrawCall last_call;
    Texture picture{20, 20};
    // The last two pairs are the borders: 4 and 2 pixels at the left and bottom, 6 and 2 at the
    // right and top.
    const SpriteData frame{"frame", &picture, {{0, 0}, {1, 1}}, {{-10, -10}, {10, 10}}, {4, 2}, {6, 2}};
};

TEST_F(DrawingTest, SlicesKeepTheirBordersAndTilesAreCutAtTheEnd) {
    // The nine slices have six vertices each, so the middle one starts at vertex 24. It spans 4 to
    // 80 - 6 = 74 across, and in the 20 pixel texture 4 / 20 = 0.2 to 14 / 20 = 0.7.
    batch.stretched(Sprite(frame), {{0, 0}, {80, 40}}, {});
    expect_near(extent(0, 6).first, {{0, 0}, {4, 2}});
    expect_near(extent(4 * 6, 6).first, {{4, 2}, {74, 38}});
    expect_near(extent(4 * 6, 6).second, {{0.2F, 0.1F}, {0.7F, 0.9F}});

    // The side borders want 4 + 6 = 10 of the 5 there are, so both are halved and the left one
    // comes out 2 wide.
    batch.stretched(Sprite(frame), {{0, 0}, {5, 40}}, {});  // narrower than its borders
    expect_near(extent(0, 6).first, {{0, 0}, {2, 2}});
    expect_near(extent().first, {{0, 0}, {5, 40}});

    // Tiles are 20 wide, so 45 takes two whole ones and a third of 5, which shows 5 / 20 = 0.25 of
    // the picture.
    batch.tiled(Sprite(frame), {{0, 0}, {45, 20}}, {});
    expect_near(extent(2 * 6).first, {{40, 0}, {45, 20}});
    expect_near(extent(2 * 6).second, {{0, 0}, {0.25F, 1}});
}

TEST_F(DrawingTest, ClipsNestAndCutThePictureWithTheShape) {
    batch.push_clip({{0, -50}, {50, 50}});
    batch.push_clip({{-50, -50}, {50, 5}});
    // The clips overlap in x from 0 to 50 and y from -50 to 5. That leaves the right half of this
    // sprite and 15 of its 20 rows, hence 0.75; the second sprite ends at x = -20 and adds
    // nothing.
    batch.sprite(Sprite(frame), {});
    batch.sprite(Sprite(frame), Affine::from({-30, 0}));
    expect_near(extent().first, {{0, -10}, {10, 5}});
    expect_near(extent().second, {{0.5F, 0}, {1, 0.75F}});
    batch.pop_clip();
    EXPECT_EQ(batch.visible(), (Rect{{0, -50}, {50, 50}}));
}

TEST_F(DrawingTest, WhatAnOpaquePageHidesIsDroppedAndCallsStayFew) {
    batch.sprite(Sprite(frame), {});
    // Untextured, opaque and as large as the view, so the sprite below it need not be drawn and no
    // textured call may remain.
    batch.quad(nullptr, batch.visible(), {}, {}, {});
    EXPECT_TRUE(std::ranges::none_of(batch.finish(), &DrawCall::textured));

    batch.clear();
    for (int i = 0; i < 100; ++i) {
        // Half transparent pages hide nothing, so all 200 quads stay. They alternate between no
        // texture and one, yet may not cost a call each.
        batch.quad(nullptr, batch.visible(), {}, {}, {.tint = Color{}.with_alpha(0.5F)});
        batch.sprite(Sprite(frame), {});
    }
    EXPECT_LT(batch.finish().size(), 30U);
}

// Runs of one colour and runs of many cross from row to row; the frame repeats the edges, corners included.
TEST(BitmapTest, UnpackingIntoAFrameGivesWhatFramingTheUnpackedImageGives) {
    Bitmap image(5, 3);
    for (int i = 0; i < 15; ++i) {
        const auto shade = std::uint8_t(i < 3 || i > 11 ? 9 : 20 * i);  // 9 from the start and to the end
        image.pixels[std::size_t(i)] = {shade, std::uint8_t(255 - shade), 0, 255};
    }
    image.at(4, 0) = image.at(0, 1) = image.at(1, 1) = {1, 2, 3, 4};  // a run over the end of the first row
    const std::string packed = pack_bitmap(image);

    // The last case has room to spare: a margin of 2 around 5 by 3 needs 9 by 7, and gets 10 by 8.
    for (const auto& [margin, width, height] : {std::tuple{0, 5, 3}, {1, 7, 5}, {2, 10, 8}}) {
        const auto unpacked = unpack_framed(packed, 5, 3, margin, width, height);
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(unpacked->pixels, framed(image, margin, width, height).pixels) << margin;
    }
    EXPECT_EQ(unpack_bitmap(packed)->pixels, image.pixels);
    // 3 by 5 has the same 15 pixels and would fit the frame, so only the stored size can give the
    // mistake away.
    EXPECT_FALSE(unpack_framed(packed, 3, 5, 1, 7, 7));  // not the size that the picture's index says
    EXPECT_FALSE(unpack_framed(packed, 5, 3, 2, 6, 6));  // no room
    EXPECT_FALSE(unpack_framed(packed.substr(0, packed.size() - 1), 5, 3, 1, 7, 5));
}

TEST_F(DrawingTest, TheAtlasTakesAPictureInOnceAndMakesRoomWhenItIsFull) {
    std::vector<int> uploads;  // their widths
    // With a pixel of frame on each side a picture takes 32 by 32, so the largest atlas, 64 by 32,
    // holds two of the three.
    Atlas atlas(
        {32, 32}, {64, 32}, [](Atlas::Size) {},
        [&](const Bitmap& image, int /*x*/, int /*y*/) { uploads.push_back(image.width); });
    std::array pictures{Texture(30, 30), Texture(30, 30), Texture(30, 30)};
    const auto draw = [&](std::initializer_list<std::size_t> shown) {
        for (const std::size_t i : shown) batch.quad(&pictures[i], {{0, 0}, {30, 30}}, {{0, 0}, {1, 1}}, {}, {});
        atlas.provide_for(batch.finish());
        return std::exchange(uploads, {});
    };
    EXPECT_EQ(draw({0, 1, 0}), (std::vector{32, 32}));
    // The second picture sits in the right half, one pixel in from its frame: 32 + 1 = 33 to 63 of
    // 64.
    expect_near(extent(6, 6).second, {{33 / 64.0F, 1 / 32.0F}, {63 / 64.0F, 31 / 32.0F}});
    pictures[1].clear();
    EXPECT_EQ(draw({0, 1}), std::vector{32});  // only the one that changed
    batch.clear();
    EXPECT_EQ(draw({2}), std::vector{32});
    batch.clear();
    // Three pictures at full size cannot share the atlas, so each must go in again, smaller than
    // before.
    EXPECT_THAT(draw({0, 1, 2}), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Lt(32))));
}

TEST_F(DrawingTest, CamerasAndSpritesKnowWhatTheyCover) {
    stage(R"(
- {name: Eye, at: [5, 2], Camera: {}}
- {name: Plank, at: [1, 1], scale: [-2, 1], SpriteRenderer: {sprite: ui/kit/square, size: [3, 0]}})");
    // The view is 8 units high, here 100 pixels to a unit, so it is 16 wide around (5, 2). Screen
    // y runs downwards, which makes (0, 800) the lower left corner.
    engine.screen_size = {1600, 800};
    expect_near(the<Camera>().visible_rect(), {{-3, -2}, {13, 6}});
    expect_near({the<Camera>().to_world({0, 800}), the<Camera>().to_world({1600, 0})}, {{-3, -2}, {13, 6}});
    // The mirrored scale still gives a proper box, 3 * 2 = 6 wide; the height given as 0 leaves
    // the sprite its own 0.16.
    expect_near(the<SpriteRenderer>().bounds(), Rect::around({1, 1}, {6, 0.16F}));

    EXPECT_THAT([&] { stage("- {SpriteRenderer: {sprite: ui/kit/sqare}}", "misspelt"); },
                ThrowsMessage<ContentError>(HasSubstr("did you mean \"ui/kit/square\"")));
}

TEST_F(DrawingTest, ParticlesStayInTheWorldUnlessLocalAndFollowAMirroredEmitter) {
    add_templates(R"(spark: {ParticleEmitter: {sprites: [ui/kit/square], burst: 1, life: 2, speed: 3, direction: 0,
                                               spread: 0}})");
    for (const bool local : {false, true}) {
        stage("[]");
        SceneObject& emitter = spawn("spark", {10, 0});
        emitter.scale.x = -1;
        the<ParticleEmitter>().local_space = local;
        // The first frame only emits, and the other 60 are one second of flight: 3 units, to the
        // left because the emitter is mirrored, so from 10 to 7.
        run_frames(61);
        // Moved after the last frame, so just the painting can carry a local particle along to y =
        // 5.
        emitter.position.y = 5;
        WorldPass().paint(scene(), batch);
        expect_near(extent().first, Rect::around({7, local ? 5.0F : 0.0F}, {0.16F, 0.16F}));
    }
}

TEST_F(DrawingTest, EmittersStreamStopAndLeaveTheGamesRandomAlone) {
    stage(R"(
- {name: Smoke, ParticleEmitter: {rate: 20, prewarm: true}}
- {name: Confetti, tag: confetti, ParticleEmitter: {rate: 30, duration: 0.5, real_time: true, destroy_when_done: true}})");
    Random untouched = engine.random();
    // With the game clock stopped, Smoke keeps its prewarmed 20 while Confetti, on real time,
    // still emits 30 * 0.5 = 15 and then goes.
    clock().time_scale = 0;
    run(0.9);
    EXPECT_NEAR(get<ParticleEmitter>("Confetti").count(), 15, 1);
    run(0.7);
    EXPECT_EQ(scene().find_tagged("confetti"), nullptr);
    EXPECT_NEAR(get<ParticleEmitter>("Smoke").count(), 20, 1);

    clock().time_scale = 1;
    get<ParticleEmitter>("Smoke").stop();
    // No new smoke comes, and half a second takes away half of the particles.
    run(0.5);
    EXPECT_NEAR(get<ParticleEmitter>("Smoke").count(), 10, 1);
    // The copy was taken before any frame ran, so one draw by an emitter from the game's generator
    // would make the two numbers differ.
    EXPECT_EQ(engine.random().range(0, 1'000'000), untouched.range(0, 1'000'000));
}

}  // namespace
}  // namespace razmgah
