/*
 * Draws staged scenes into an offscreen window and compares colours of the captured picture at
 * points given in world units. Each test calls draw() once its scene is ready, which refills the
 * shot that expect_color() reads. Expected colours are worked out by hand from tints, backgrounds
 * and the order in which sprites overlap.
 */
#include "platform/drawing/renderer.hpp"

#include "platform/drawing/camera.hpp"
#include "platform/drawing/window.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The camera shows 8 by 8 units, 10 pixels each.
class RendererTest : public Stage {
protected:
    void draw() {
        renderer.draw(engine, window.size());
        shot = window.capture();
    }

    // The colour is written 0xRRGGBB. The main camera turns the world point into a pixel, and each
    // channel may be off by 2 for rounding.
    void expect_color(Vec2 world_point, std::uint32_t rgb) {
        const Vec2 point = Camera::main(scene())->to_screen(world_point);
        const Pixel found = shot.at(int(point.x), int(point.y));
        SCOPED_TRACE(testing::Message() << "at " << world_point.x << ", " << world_point.y);
        EXPECT_NEAR(found.r, rgb >> 16, 2);
        EXPECT_NEAR(found.g, rgb >> 8 & 255, 2);
        EXPECT_NEAR(found.b, rgb & 255, 2);
    }

    Window window{{.size = {80, 80}, .offscreen = true}};
    Renderer renderer;
    Bitmap shot;
};

TEST_F(RendererTest, SpritesAreOrderedBlendedAndRecoloured) {
    add_templates("square: {SpriteRenderer: {sprite: ui/kit/square, size: 1}}");
    stage(R"(
- {name: Top, at: [10, 0], Camera: {depth: 1, background: "#000080"}}
- {name: Hidden, Camera: {background: "#FFFFFF"}}
- {use: square, at: [7, 3], SpriteRenderer: {color: "#FF0000", order: 1}}
- {use: square, at: [7, 3], SpriteRenderer: {color: "#00FF00"}}
- {use: square, at: [9, 3], SpriteRenderer: {color: "#FF000080"}}
- {use: square, at: [11, 3], SpriteRenderer: {color: "#FF0000", glow: 1}}
- {use: square, at: [13, 3], SpriteRenderer: {color: "#FF0000", flash: 0.5}}
- {use: square, at: [7, 1], SpriteRenderer: {material: gold}}
- {use: square, at: [9, 1], SpriteRenderer: {enabled: false}}
- {use: square, at: [11, 1], active: false}
- {use: square, at: [10, -2], SpriteRenderer: {size: [30.03, 1], tile: true}})");
    draw();
    // The view is centred on x = 10, so this pixel is world (7, 3). Red wins there by its order,
    // though green is listed after it.
    EXPECT_EQ(shot.at(10, 10), (Pixel{255, 0, 0, 255}));
    // Half red over the background: the blue 0x80 is halved to 0x40. The glowing square next to it
    // adds its red and leaves the blue whole.
    expect_color({9, 3}, 0x800040);
    expect_color({11, 3}, 0xFF0080);
    expect_color({13, 3}, 0xFF8080);
    expect_color({7, 1}, 0xFFE07A);
    // Disabled and inactive sprites let the background through, and it is that of the camera with
    // the greater depth, not Hidden's white.
    expect_color({9, 1}, 0x000080);
    expect_color({11, 1}, 0x000080);
    // Takes the middle of every pixel column along the tiled strip, so a seam between two tiles
    // would show.
    for (int column = 0; column < 80; ++column) expect_color({6.05F + float(column) / 10, -2}, 0xFFFFFF);
    EXPECT_LE(renderer.draw_calls(), 3);
}

// The design space is 1280 pixels square here, 160 to each of the camera's units.
TEST_F(RendererTest, WhatStandsOnACanvasIsDrawnOverTheWorldAndNotInIt) {
    stage(R"(
- {Camera: {}, SpriteRenderer: {sprite: ui/kit/square, size: [8, 4], color: "#00FF00"}}
- Canvas: {}
  children:
    - at: [512, 512]  # the middle of a square screen, 1024 wide in the design space
      Box: {anchor: top_left}
      ParticleEmitter: {sprites: [ui/kit/square], burst: 1, life: 9, size: 10, speed: 1.6, spread: 0, color: "#FF0000"}
    - {Box: {anchor: top_left}, SpriteRenderer: {sprite: ui/kit/square, size: 2}})");
    run(1);
    draw();
    // The green sprite covers y from -2 to 2, so red here means that the particle was drawn over
    // the world.
    expect_color({0, 1}, 0xFF0000);
    expect_color({0, -0.2F}, 0x00FF00);
    // Outside the green sprite, so this white can only be the square in the canvas's corner.
    expect_color({-3.9F, 3.9F}, 0xFFFFFF);
}

TEST_F(RendererTest, OpaqueThingsAreDrawnFirstYetHideOnlyWhatLiesBeneathThem) {
    add_templates("square: {SpriteRenderer: {sprite: ui/kit/square, size: [2, 8]}}");
    stage(R"(
- {Camera: {background: "#000000"}}
- {use: square, at: [-2, 0], SpriteRenderer: {color: "#FF000080"}}
- {use: square, at: [-1, 0], SpriteRenderer: {color: "#00FF00"}}
- {use: square, at: [0, 0], SpriteRenderer: {color: "#0000FF80"}}
- {use: square, at: [1, 0], SpriteRenderer: {color: "#FF0000"}})");
    draw();
    // Each square is 2 wide and overlaps its neighbours by 1, so every point checked lies under
    // one or two of them.
    expect_color({-2.5F, 0}, 0x800000);
    // Green is opaque and listed later, so the half transparent red beneath must not be blended
    // over it, even if opaque squares are drawn first.
    expect_color({-1.5F, 0}, 0x00FF00);
    // Here the half transparent square is the upper one, so the green has to show through it.
    expect_color({-0.5F, 0}, 0x008080);
    expect_color({0.5F, 0}, 0xFF0000);
}

}  // namespace
}  // namespace razmgah
