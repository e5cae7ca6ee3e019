/*
 * Drives a camera rig through staged scenes and checks where the picture ends up. The constructor
 * stages Eye with its brain, a hero and two virtual cameras, then runs one frame, so a test begins
 * with Chase already in charge. The tests move the hero or change a priority, let time run and
 * read the result from Eye's object, its Camera or hero_on_screen.
 */
#include "platform/camera/virtual_camera.hpp"

#include "platform/drawing/camera.hpp"
#include "support/physics_stage.hpp"

namespace razmgah {
namespace {

class VirtualCameraTest : public PhysicsStage {
protected:
    VirtualCameraTest() {
        stage(R"(
- {name: Eye, Camera: {}, CameraBrain: {blend_time: 1}}
- {name: Hero, at: [40, 3], Rigidbody: {gravity_scale: 0}}
- {name: Arena, at: [60, 0], VirtualCamera: {field_of_view: 80}}
- name: Chase
  VirtualCamera: {priority: 1, follow: Hero, bounds: [0, -20, 200, 20]}
  children: [{name: Stage, Framing: {screen_x: 0.4, screen_y: 0.75, lookahead_time: 0.5, dead_zone: [0, 0.25]}}])");
        run_frames(1);
    }

    // As shares of the screen.
    Vec2 hero_on_screen() const {
        const Vec2 point = the<Camera>().to_screen(object("Hero").position);
        return {point.x / engine.screen_size.x, point.y / engine.screen_size.y};
    }
};

TEST_F(VirtualCameraTest, FramesAtOnceThenLeadsARunnerWithoutJitter) {
    EXPECT_LT(distance(hero_on_screen(), {0.4F, 0.75F}), 1e-4);
    const float height = object("Eye").position.y;
    // The step stays inside the vertical dead zone of 0.25, so the height must stay exactly equal,
    // not just close.
    object("Hero").position.y += 0.9F;
    get<Rigidbody>("Hero").velocity.x = 7;
    run(4);
    EXPECT_EQ(object("Eye").position.y, height);

    const float settled = hero_on_screen().x;
    EXPECT_LT(settled, 0.3);
    for (int frame = 0; frame < 12; ++frame) {
        run_frames(1);
        EXPECT_NEAR(hero_on_screen().x, settled, 1e-4);
    }
}

TEST_F(VirtualCameraTest, CutsAfterALeapButShowsNothingOutOfBounds) {
    // Framing the hero at 0.4 of the width would need a view that starts left of 0, so the bounds
    // win.
    object("Hero").position.x = 1;
    run_frames(1);
    EXPECT_NEAR(the<Camera>().visible_rect().min.x, 0, 1e-4);
}

TEST_F(VirtualCameraTest, BlendsToTheHighestPriority) {
    const Vec2 start = object("Eye").position;
    get<VirtualCamera>("Arena").priority = 2;
    run(0.5);
    EXPECT_LT(distance(object("Eye").position, mix(start, {60, 0}, 0.5F)), 0.01);
    EXPECT_NEAR(the<Camera>().field_of_view, 70, 0.01);

    object("Arena").destroy();
    run_frames(1);
    // Arena vanishes halfway through its blend, and the way back must begin at the current 70
    // instead of jumping.
    EXPECT_NEAR(the<Camera>().field_of_view, 70, 0.1);
    run(1);
    EXPECT_LT(distance(object("Eye").position, start), 1e-3);
}

}  // namespace
}  // namespace razmgah
