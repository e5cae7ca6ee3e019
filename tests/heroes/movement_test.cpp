/*
 * Drives the hero through real input, touches and keys alike, and checks where he ends up, what
 * the save has counted and what the camera shows. tilt_stick() leaves its finger down, so a test
 * can tap other buttons while the hero runs on. hammer() presses keys faster than any player
 * could, which shows that jumps, shots and dashes are limited by the game and not by the hand. One
 * test leaves play aside and measures the layout of the buttons on several screens.
 */
#include <fmt/format.h>

#include "heroes/buttons.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/ground_mover.hpp"
#include "heroes/hero_profiles.hpp"
#include "platform/drawing/camera.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

class HeroMovement : public HeroStage {
protected:
    // Finger 0 is not lifted here, so the hero keeps running until the test ends or releases it.
    void tilt_stick(float side) {
        engine.input().finger_down(0, *touch_point("Stick") + Vec2{side * 60, 0});
        run_frames(1);
    }

    // Presses the keys afresh in every frame. Returns the greatest height that the hero reached.
    float hammer(std::initializer_list<std::string_view> names, float duration) {
        float highest = place().y;
        // Sixty frames make a second, so a duration of 4 gives 240 presses of each key.
        for (int frame = 0; frame < int(duration * 60); ++frame) {
            for (const std::string_view name : names) {
                engine.input().key_down(*scancode_named(name));
                // Down and up both come before the frame runs, so the next round is a new press
                // and not a key held down.
                engine.input().key_up(*scancode_named(name));
            }
            run_frames(1);
            highest = std::max(highest, place().y);
        }
        return highest;
    }

    // A share of the screen's height, so that the same figure holds for any resolution.
    float screen_height_of_feet() const { return the<Camera>().to_screen(place()).y / engine.screen_size.y; }
};

TEST_F(HeroMovement, OneFingerRunsWhileAnotherJumpsAndStrikes) {
    stage_hero(4);
    tilt_stick(-1);
    run(1);
    EXPECT_NEAR(place().x, -4.8, 0.2);
    EXPECT_EQ(facing_of(hero().object()), -1);

    tap("Jump");
    run(0.4);
    EXPECT_NEAR(place().y, 2.56, 0.1);
    run(0.6);
    tap("Light");
    EXPECT_EQ(combat().attackdamage, combat().lightdmg);
    const float struck_at = place().x;
    run(0.3);
    // The blow holds the hero in place although the finger still tilts the stick. Afterwards he
    // must run on without a new touch, more than 4 further to the left.
    EXPECT_NEAR(place().x, struck_at, 0.4);
    run(1);
    EXPECT_LT(place().x, struck_at - 4);
}

// The wall's near side is at x = 0.5 and the stick pushes the hero into it throughout. The
// greatest height stays that of a single jump, 2.56, so the wall does not count as ground to jump
// from.
TEST_F(HeroMovement, AHammeredKeyJumpsOnlyFromTheGroundEvenAlongAWall) {
    stage_hero(4, "{tag: GR, layer: ground, at: [1, 10], BoxCollider: {size: [1, 20]}}");
    tilt_stick(1);
    EXPECT_NEAR(hammer({"Space"}, 4), 2.56, 0.1);
    EXPECT_EQ(save().get(keys::jumps), 5);
    run(1);
    EXPECT_NEAR(place().y, 0, 0.02) << "stuck to the wall";
}

TEST_F(HeroMovement, AFallFromAnEdgeAllowsNoJumpUntilTheGround) {
    stage_hero(4);
    // Lifting the hero by hand gives a fall without a jump before it, the case in which a jump in
    // the air might slip through.
    hero().object().position.y = 8;
    run(0.3);
    hammer({"Space"}, 0.35F);
    EXPECT_EQ(save().get(keys::jumps), 0);
    run(0.3);
    EXPECT_TRUE(touch_point("Jump"));
}

TEST_F(HeroMovement, HammeredKeysBeatNoCooldown) {
    stage_hero(9);
    const float wait = the<buttondisabler>().time;
    // Over 2.5 waits a shot can go off at 0, 1 and 2 waits, which makes 3.
    hammer({"L"}, wait * 2.5F);
    EXPECT_EQ(save().get(keys::shots), 3);

    stage_hero(7);
    // Both dash keys are hammered together; 3 dashes and not 6 show that they share one cool-down.
    hammer({"U", "I"}, the<fillwait>().time * 2.5F);
    EXPECT_EQ(save().get(keys::dashes), 3);

    // By the same count 9.5 waits allow 10 attacks, for the light and heavy keys taken together.
    hammer({"J", "K"}, combat().attackrate * 9.5F);
    EXPECT_EQ(combat().arrowbigcounter, 10);
}

TEST_F(HeroMovement, ADashPassesThroughAnEnemyInEitherDirection) {
    for (const int number : {4, 5}) {
        // A bare box on the enemy layer, from x = 1 to 2, stands in the way without fighting back.
        stage_hero(number, "{layer: enemy, at: [1.5, 0.7], BoxCollider: {size: [1, 1.4]}}");
        tap("DashRight");
        run(0.5);
        EXPECT_EQ(hero().object().layer, layers::evading);
        run(3);
        EXPECT_EQ(hero().object().layer, layers::hero);
        EXPECT_GT(place().x, 3);
        tap("DashLeft");
        run(1.5);
        EXPECT_NEAR(place().x, 0, 0.3);
    }
}

// The platform's top is at 1.85 + 0.15 = 2, below the jump's height of 2.56, so the hero passes up
// through it and lands. Drop can be touched only while he stands on it.
TEST_F(HeroMovement, JumpsOntoAOneWayPlatformAndDropsThroughIt) {
    stage_hero(4, R"({tag: GR2, layer: ground, at: [0, 1.85], BoxCollider: {size: [3, 0.3]}, OneWayPlatform: {},
                      platform_oneway: {}})");
    EXPECT_FALSE(touch_point("Drop"));
    tap("Jump");
    run(1);
    EXPECT_NEAR(place().y, 2, 0.02);
    tap("Drop");
    run(1.5);
    EXPECT_NEAR(place().y, 0, 0.02);
    EXPECT_FALSE(touch_point("Drop"));
    EXPECT_TRUE(touch_point("Jump"));
}

TEST_F(HeroMovement, TheSlightestTiltOfTheStickRunsAtFullSpeed) {
    stage_hero(4);
    engine.input().finger_down(1, *touch_point("Stick") + Vec2{1, 0});
    run_frames(3);
    EXPECT_NEAR(hero().horizontalmove, hero().runspeed, 0.1);
}

TEST_F(HeroMovement, TheWalkButtonsWalkForAsLongAsTheyAreHeld) {
    save().set(keys::control_type, keys::button_controls);
    stage_hero(4);
    // The two controls are swapped by hand, since the test needs the walk buttons active in the
    // stage.
    object("Stick").deactivate();
    object("WalkButtons").activate();
    hold("WalkLeft");
    run(1);
    release();
    run(1);
    // One second of walking covers about 5; walking on after the release would bring him to about
    // -10.
    EXPECT_NEAR(place().x, -5.1, 0.2);
}

// A thumb that lands between two buttons must still press one of them. On every shape of screen from 4:3 to 21:9 the
// buttons keep their size on the screen, and the corners keep to the bottom of the screen.
TEST_F(HeroMovement, EveryHudButtonIsAThumbWideAndEachCornerIsTiledWithoutGaps) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{2520, 1080}}) {
        engine.screen_size = screen;
        const Vec2 design = engine.ui().design_size();
        // The number of screen pixels in one unit of the design, used below to measure buttons as
        // a thumb meets them.
        const float pixels = engine.ui().to_screen({1, 0}).x;
        for (const int steering : {keys::joystick_controls, keys::button_controls}) {
            save().set(keys::control_type, steering);
            for (int number = 0; number < hero_count; ++number) {
                stage_hero(number);
                // On plain ground this button is hidden, but its place in the corner has to be
                // measured as well.
                object("Drop").activate();
                run_frames(1);
                const std::string where = fmt::format("hero {} on {}x{}", number, screen.x, screen.y);
                std::vector<Rect> corners[2];  // bottom left, bottom right
                for (const ControlInfo& control : engine.ui().controls()) {
                    // Controls that cannot be touched and those in the upper half belong to
                    // neither corner.
                    if (!control.touch_point || control.rect.min.y < design.y / 2) continue;
                    const Vec2 size = control.rect.size() * pixels;
                    EXPECT_GE(std::min(size.x, size.y), 88) << control.name << " of " << where;
                    corners[control.rect.center().x < design.x / 2 ? 0 : 1].push_back(control.rect);
                }
                Rect arounds[2];
                for (int side = 0; side < 2; ++side) {
                    const auto& corner = corners[side];
                    ASSERT_FALSE(corner.empty()) << where;
                    Rect& around = arounds[side] = corner.front();
                    // Rectangles that do not overlap and whose areas add up to that of the
                    // rectangle around them leave no gap. Two of 100 by 100 side by side cover
                    // 20,000, just as their surrounding 200 by 100 does; moved 10 apart, they
                    // would fall 1,000 short.
                    float covered = 0;
                    for (const Rect& each : corner) {
                        around = joined(around, each);
                        covered += each.size().x * each.size().y;
                        // Addresses are compared so that a rectangle is not tested against itself.
                        for (const Rect& other : corner) EXPECT_TRUE(&each == &other || !each.overlaps(other));
                    }
                    EXPECT_NEAR(covered, around.size().x * around.size().y, 1) << "a gap in the HUD of " << where;
                    EXPECT_EQ(around.max.y, design.y) << where;
                }
                EXPECT_FALSE(arounds[0].overlaps(arounds[1])) << where;
            }
        }
    }
}

TEST_F(HeroMovement, SkillsStonesAndThePerkAddToSpeedAndJump) {
    learn(1, {7, 9});
    for (const int stone : {1, 17, 18}) equip(stone);
    save().set(keys::perk, 103);
    stage_hero(1);
    EXPECT_EQ(the<CharacterController2D>().m_JumpForce, 408);
    EXPECT_EQ(hero().runspeed, 24 + 3);
    tap("Light");
    run(0.5);
    // The last 2 come only after a blow has been struck, on top of the lasting 3.
    EXPECT_EQ(hero().runspeed, 24 + 3 + 2);
}

TEST_F(HeroMovement, EveryHeroIsFramedAlikeAndAJumpLeavesTheViewStill) {
    // Runs one past either end on purpose: -1 and hero_count are no heroes, and both must fall
    // back to the first hero.
    for (int number = -1; number <= hero_count; ++number) {
        stage_hero(number);
        EXPECT_EQ(hero().heroclass, is_hero(number) ? number : keys::first_hero);
        EXPECT_NEAR(screen_height_of_feet(), 0.66, 0.01) << number;
    }

    // A step with its top at 2, beginning at x = 1. The view must ignore the jump itself, but once
    // the hero stands on the step it has to rise until his feet are back at 0.66.
    stage_hero(4, "{tag: GR, layer: ground, at: [21, 1], BoxCollider: {size: [40, 2]}}");
    const float view = the<Camera>().object().position.y;
    tilt_stick(1);
    tap("Jump");
    run(0.5);
    EXPECT_NEAR(the<Camera>().object().position.y, view, 0.01);
    run(2);
    EXPECT_NEAR(place().y, 2, 0.02);
    EXPECT_NEAR(screen_height_of_feet(), 0.66, 0.01);
}

TEST_F(HeroMovement, PlayTimeKeepsItsPaceAfterDaysAndStandsStillInAPause) {
    // At this size neighbouring floats are 0.0625 apart, so a sixtieth of a second added to one
    // would be rounded away and the time would stand still.
    save().set(keys::play_time, 600'000.0F);
    stage_hero(4);
    clock().time_scale = 0;
    run(2);
    // A gain of 1.2 leaves no room for the 2 seconds that ran at a time_scale of 0.
    EXPECT_NEAR(save().get(keys::play_time), 600'001.2, 0.1);
}

}  // namespace
}  // namespace razmgah
