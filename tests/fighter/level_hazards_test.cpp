// The traps, hidden items and hold-button moves that the fighter meets in its levels.

#include "fighter/hold_moves.hpp"
#include "fighter/hud_links.hpp"
#include "fighter/player_movement.hpp"
#include "platform/audio/audio_source.hpp"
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

class LevelHazards : public Stage {
protected:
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
        double at;
        float health;
        bool flash;
    } beats[] = {{0.45, 100, false}, {0.6, 90, true},   {1.45, 90, true},
                 {1.6, 80, false},   {2.45, 80, false}, {2.6, 70, true}};
    double now = 0;
    for (const auto& beat : beats) {
        run(beat.at - now);
        now = beat.at;
        EXPECT_EQ(fighter.health, beat.health) << now;
        EXPECT_EQ(object("Flash").active(), beat.flash) << now;
    }
    // Leaving the circle within the delay spares the fighter.
    fighter.object().position = {5, 0};
    run(3);
    EXPECT_EQ(fighter.health, 70);

    // The clip's strike comes at once, armed or not.
    fighter.object().position = {};
    auto& spike = the<enemytrap_sabet>();
    spike.attacktime = "t";
    spike.ATTAKFORTRAP();
    EXPECT_EQ(fighter.health, 60);
}

TEST_F(LevelHazards, AFallingTrapHurtsOnlyWhenItLandsOnTheFighterAndBreaksOnlyOnWhatItKnows) {
    add_templates("shard_copy: {name: ShardCopy}");
    struct Case {
        const char* what;
        float x;             // the fighter stands at 0, tagged ground below 6, an untagged block below 12
        const char* missle;  // "t" makes a copy of the break instead of showing it, and leaves the hurting to it
        float health;
        bool shard, copy, broken;
    };
    const Case cases[] = {
        {"on the fighter", 0, "f", 75, true, false, true},
        {"on the ground", 6, "f", 100, true, false, true},
        {"a missile on the fighter", 0, "t", 100, false, true, true},
        {"on something untagged", 12, "f", 100, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& fighter = stage_with(R"(
- {name: Ground, tag: GR, layer: ground, at: [6, -3], BoxCollider: {size: [4, 1]}}
- {name: Block, layer: ground, at: [12, -3], BoxCollider: {size: [4, 1]}}
- {name: Shard, active: false}
- {name: Landed, active: false}
- name: Rock
  at: [)" + std::to_string(c.x) + R"(, 3]
  layer: hazard
  Rigidbody: {}
  CircleCollider: {radius: 0.3}
  enemytrapdes: {attackdamage: 25, attackpoint: Rock, attackrange: 1.5, enemylayers: [PLAYER], effect: Shard,
                 effect_copy: shard_copy, missle: )" +
                                   c.missle + R"(, ondes: show Landed}
)");
        run(1.5);
        EXPECT_EQ(fighter.health, c.health);
        EXPECT_EQ(object("Shard").active(), c.shard);
        EXPECT_EQ(scene().root().find_below("ShardCopy") != nullptr, c.copy);
        EXPECT_EQ(scene().find<enemytrapdes>() == nullptr, c.broken);
        EXPECT_TRUE(object("Landed").active());  // at every contact, whatever it touched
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

    stage_with(scene);
    run(0.2);
    EXPECT_FALSE(object("Relic").active());
    EXPECT_EQ(the<levelsystem>().b, bar);
}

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
        run(0.2);
        EXPECT_NEAR(who.position.y - start, 10 * (skilled ? 0.124F : 0.1F), 1e-3);
        ladder.carryout();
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
    body.gravity_scale = 3;
    run_frames(2);
    EXPECT_EQ(body.gravity_scale, 0);
    ladder.on_pointer_down();
    run(0.1);
    // Hidden under the finger, as at the ladder's top: the climb ends there and then, and the finger's later lift
    // does nothing more.
    object("Up").deactivate();
    EXPECT_FALSE(ladder.pointerDown);
    const float height = who.position.y;
    ladder.carryout();
    ladder.on_pointer_up();
    EXPECT_EQ(body.gravity_scale, 3);
    EXPECT_EQ(who.position.y, height);
}

TEST_F(LevelHazards, AHoldWithNoHoldTimeMovesOneStepAndEnds) {
    stage_with(R"(
- {name: Crate, at: [2, 0]}
- name: Push
  Drag: {speed: 0.5, leftorright: l, requiredHoldTime: 0, objecttomove: Crate, draging: Scrape}
  children: [{name: Scrape, AudioSource: {clip: hazards/drag, loop: true}}]
)");
    auto& drag = the<Drag>();
    drag.on_pointer_down();
    run(0.1);
    EXPECT_FALSE(drag.pointerDown);
    // The scrape that the press began ends with the finger, though the hold ended before.
    const auto& scrape = get<AudioSource>("Scrape");
    EXPECT_TRUE(scrape.is_playing());
    drag.on_pointer_up();
    EXPECT_FALSE(scrape.is_playing());
    EXPECT_FLOAT_EQ(object("Crate").position.x, 1.5F);
    EXPECT_FLOAT_EQ(object("Fighter").position.x, -0.5F);
    // Letting go of a pull still steps the fighter to the right.
    drag.carryout();
    EXPECT_FLOAT_EQ(object("Fighter").position.x, 0);
}

// The crawl's end takes away the passage's box; a crawl button left in sight but not held must not bring it back.
TEST_F(LevelHazards, ACrawlShowsItsBoxOnlyWhileCrawling) {
    auto& fighter = stage_with(R"(
- {name: Crouching, InteractionManager: {}}
- {name: Roof, active: false}
- {name: Crawl, crouchcheck: {speed: 0.1, requiredHoldTime: 1, boxcollider: Roof}}
)");
    auto& crawl = the<crouchcheck>();
    const SceneObject& roof = object("Roof");
    fighter.object().scale = {-1, 1};
    the<InteractionManager>().crouch();
    crawl.carry();
    run(0.1);
    EXPECT_FALSE(roof.active_self());
    crawl.on_pointer_down();
    run(0.1);
    EXPECT_TRUE(roof.active_self());
    crawl.on_pointer_up();
    crawl.carryout();
    EXPECT_FALSE(roof.active_self());
    // Facing as it did when it crouched, though the crawl turned it right.
    EXPECT_EQ(fighter.object().scale.x, -1);
    run(0.2);
    EXPECT_FALSE(roof.active_self());
}

}  // namespace
}  // namespace razmgah
