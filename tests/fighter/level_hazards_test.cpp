// The traps, hidden items and hold-button moves that the fighter meets in its levels.

#include "fighter/hold_moves.hpp"
#include "fighter/player_movement.hpp"
#include "platform/physics/rigidbody.hpp"
#include "progression/player_level.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/progress.hpp"
#include "support/stage.hpp"
#include "world/hidden_items.hpp"
#include "world/traps.hpp"

namespace razmgah {
namespace {

// A fighter that only stands and takes damage: no HUD, nothing else around.
constexpr const char* fighter = R"(
- name: Fighter
  tag: Player
  layer: PLAYER
  Rigidbody: {gravity_scale: 0, freeze_rotation: true}
  BoxCollider: {}
  playermovement: {PLNAME: other}
  children:
    - {name: Senses, layer: fighter_feet, BoxCollider: {trigger: true}}
)";

// Holds the one fighter these tests share and puts each test's own objects into the scene beside
// it.
class LevelHazards : public Stage {
protected:
    // The fighter's list items and those of `more` are joined into one YAML sequence, so `more`
    // must open with a line break and keep its dashes at the left edge. The speed is saved before
    // staging, while health is set on the staged fighter afterwards. Starting from 100, a single
    // blow of 10 reads as 90.
    playermovement& stage_with(const std::string& more) {
        save().set(keys::fighter_speed, 100);
        stage(std::string(fighter) + more);
        auto& movement = the<playermovement>();
        movement.starthealth = movement.health = 100;
        return movement;
    }
};

TEST_F(LevelHazards, AFixedTrapStrikesHalfASecondAfterItIsTouchedAndThenEverySecond) {
    auto& fighter = stage_with(R"(
- {name: Spike, layer: hazard, BoxCollider: {trigger: true},
   enemytrap_sabet: {attackdamage: 10, attackpoint: Spike, attackrange: 1, enemylayers: [PLAYER], onstrike: toggle Flash}}
- {name: Flash, active: false}
)");
    // Touched in the first physics step; struck 0.5, 1.5 and 2.5 s later, and each strike is shown.
    const struct {
        // Seconds since the start, not since the previous beat. Each pair of beats stands 0.05 s
        // before and 0.1 s after a strike.
        double at;
        float health;
        // Each strike toggles the object, so it is lit after an odd number of strikes: on after
        // the first, off after the second, on again after the third.
        bool flash;
    } beats[] = {{0.45, 100, false}, {0.6, 90, true},   {1.45, 90, true},
                 {1.6, 80, false},   {2.45, 80, false}, {2.6, 70, true}};
    double now = 0;
    for (const auto& beat : beats) {
        // Runs only the difference between beats: 0.45 s, then 0.15 s to reach 0.6, then 0.85 s to
        // reach 1.45.
        run(beat.at - now);
        now = beat.at;
        EXPECT_EQ(fighter.health, beat.health) << now;
        EXPECT_EQ(object("Flash").active(), beat.flash) << now;
    }
    // Leaving the circle within the delay spares the fighter.
    fighter.object().position = {5, 0};
    // Long enough for the strikes that would have come at 3.5, 4.5 and 5.5 s; at x = 5 the fighter
    // is far outside the reach of 1.
    run(3);
    EXPECT_EQ(fighter.health, 70);
}

// The rock drops from y = 3 either onto the fighter at x = 0 or onto the ground at x = 6, well
// beyond its reach of 1.5. A hit leaves 100 - 25 = 75; in both cases the shard shows and the trap
// component is gone.
TEST_F(LevelHazards, AFallingTrapHurtsOnlyWhenItLandsOnTheFighterAndBreaksEitherWay) {
    for (const bool on_fighter : {true, false}) {
        SCOPED_TRACE(on_fighter);
        auto& fighter = stage_with(R"(
- {name: Ground, tag: GR, layer: ground, at: [0, -3], BoxCollider: {size: [20, 1]}}
- {name: Shard, active: false}
- name: Rock
  at: [)" + std::string(on_fighter ? "0" : "6") +
                                   R"(, 3]
  layer: hazard
  Rigidbody: {}
  CircleCollider: {radius: 0.3}
  enemytrapdes: {attackdamage: 25, attackpoint: Rock, attackrange: 1.5, enemylayers: [PLAYER], effect: Shard}
)");
        run(1.5);
        EXPECT_EQ(fighter.health, on_fighter ? 75 : 100);
        EXPECT_TRUE(object("Shard").active());
        EXPECT_EQ(scene().find<enemytrapdes>(), nullptr);
    }
}

TEST_F(LevelHazards, AOneTimeItemGivesItsExperienceOnceAndStaysTaken) {
    const std::string scene = R"(
- {levelsystem: {}}
- {name: Relic, layer: sensor, BoxCollider: {trigger: true}, AudioSource: {},
   pickupItem: {slot: t, prefsname: hidden1, ontime: t, audioclaim: Relic}}
)";
    stage_with(scene);
    run(0.2);
    EXPECT_EQ(save().get(TextKey("hidden1")), "t");
    EXPECT_FALSE(object("Relic").active());
    const float bar = the<levelsystem>().b;

    // The same scene over the same save: the stored "t" must put the relic away again, and the
    // unchanged value shows that nothing was added a second time.
    stage_with(scene);
    run(0.2);
    EXPECT_FALSE(object("Relic").active());
    EXPECT_EQ(the<levelsystem>().b, bar);
}

// Only a stored 1 counts as held, so the 2 leaves its picture hidden. Showing text 7 must also put
// away text 3, which was opened just before it.
TEST_F(LevelHazards, TheGalleryShowsItemsHeldAsOneAndADescriptionAtATime) {
    save().set(keys::hidden_item(1), 1);
    save().set(keys::hidden_item(2), 2);
    stage(R"(
- {name: P1, active: false}
- {name: P2, active: false}
- {name: T3, active: false}
- {name: T7, active: false}
- INVENTORY: {hidden1: P1, hidden2: P2, text3: T3, text7: T7}
)");
    EXPECT_TRUE(object("P1").active());
    EXPECT_FALSE(object("P2").active());
    the<INVENTORY>().show_text(3);
    the<INVENTORY>().show_text(7);
    EXPECT_FALSE(object("T3").active());
    EXPECT_TRUE(object("T7").active());
}

// Ten steps of 0.1 raise the fighter by 1.0; with both skills each step is 0.124, which makes
// 1.24.
TEST_F(LevelHazards, ALadderHoldsTheFighterAndMovesItBySpeedAndItsSkillBonuses) {
    for (const bool skilled : {false, true}) {
        SCOPED_TRACE(skilled);
        save().set(keys::body_skill(10), skilled);
        save().set(keys::body_skill(14), skilled);
        stage_with(R"(
- {name: Up, CLIMB: {speed: 0.1, downorup: u, requiredHoldTime: 1}}
)");
        auto& ladder = the<CLIMB>();
        run_frames(2);
        const SceneObject& who = object("Fighter");
        EXPECT_EQ(who.get<Rigidbody>()->gravity_scale, 0);
        EXPECT_EQ(the<playermovement>().runspeed, 0);
        const float start = who.position.y;
        ladder.on_pointer_down();
        run(0.2);  // ten physics steps
        ladder.on_pointer_up();
        // The height is compared only after this further wait, so any movement that went on after
        // the release would show up in it.
        run(0.2);
        EXPECT_NEAR(who.position.y - start, 10 * (skilled ? 0.124F : 0.1F), 1e-3);
        ladder.carryout();
        // The staged fighter has a gravity scale of 0, yet it leaves the ladder with 4.5; the next
        // test starts from 3 and gets 3 back.
        EXPECT_EQ(who.get<Rigidbody>()->gravity_scale, 4.5F);
        EXPECT_GT(the<playermovement>().runspeed, 0);
    }
}

TEST_F(LevelHazards, OffTheLadderTheFighterFallsWithItsOwnGravityAndAHiddenButtonLetsGo) {
    stage_with(R"(
- {name: Up, CLIMB: {speed: 0.1, downorup: u, requiredHoldTime: 1}}
)");
    SceneObject& who = object("Fighter");
    auto& ladder = the<CLIMB>();
    auto& body = *who.get<Rigidbody>();
    // Must be set before the frames below, in which the ladder takes hold and brings the scale to
    // 0.
    body.gravity_scale = 3;
    run_frames(2);
    EXPECT_EQ(body.gravity_scale, 0);
    ladder.on_pointer_down();
    run(0.1);
    // Hidden under the finger, as at the ladder's top: the climb ends there and then, and the finger's later lift
    // does nothing more.
    object("Up").deactivate();
    EXPECT_FALSE(ladder.pointerDown);
    // No frame runs between this reading and the last check, so only the two calls themselves
    // could move the fighter.
    const float height = who.position.y;
    ladder.carryout();
    ladder.on_pointer_up();
    EXPECT_EQ(body.gravity_scale, 3);
    EXPECT_EQ(who.position.y, height);
}

// The wait of 0.1 s spans several physics steps, yet crate and fighter each move by a single 0.5:
// from 2 to 1.5 and from 0 to -0.5. The closing step to the right brings the fighter back to 0.
TEST_F(LevelHazards, AHoldWithNoHoldTimeMovesOneStepAndEnds) {
    stage_with(R"(
- {name: Crate, at: [2, 0]}
- {name: Push, Drag: {speed: 0.5, leftorright: l, requiredHoldTime: 0, objecttomove: Crate}}
)");
    auto& drag = the<Drag>();
    drag.on_pointer_down();
    run(0.1);
    EXPECT_FALSE(drag.pointerDown);
    EXPECT_FLOAT_EQ(object("Crate").position.x, 1.5F);
    EXPECT_FLOAT_EQ(object("Fighter").position.x, -0.5F);
    // Letting go of a pull still steps the fighter to the right.
    drag.carryout();
    EXPECT_FLOAT_EQ(object("Fighter").position.x, 0);
}

}  // namespace
}  // namespace razmgah
