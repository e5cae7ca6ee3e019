// A stealth guard's sight: how long it takes to warn and to raise the alarm on each difficulty, what hides the fighter
// from it, and how a mine blinds it.

#include "enemies/guards.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "shell/keys/settings.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// A guard at the origin looking right for 6 along two lines, with a warning time of 1.3 and a danger time of 0.5; the
// fighter far off to the right, and a porter, who stands on the fighter's layer, out of the way below the ground.
constexpr const char* watch = R"(
- name: Guard
  tag: watcher
  layer: enemy_shield
  enemywatcher: {angerrange: 6, secdanger: 1.3, sec: 0.5, castpoint: Eyes, castpoint1: Chest, radiossprite: Cone, thishappend: show Alarm}
  children:
    - {name: Eyes, at: [0.3, 2.4]}
    - {name: Chest, at: [0.3, 1.2]}
    - {name: Cone, SpriteRenderer: {}}
- {name: Alarm, active: false}
- {name: Fighter, tag: Player, layer: PLAYER, at: [30, 0], BoxCollider: {size: [0.9, 2.3], offset: [0, 1.6]}}
- {name: Porter, layer: PLAYER, at: [0, -20], BoxCollider: {size: [2, 3], offset: [0, 1.5], trigger: true}}
- {name: Bush, layer: evading}
)";

constexpr Color calm = Color::bytes(255, 255, 255, 20);
constexpr Color warning = Color::bytes(255, 125, 0, 60);
constexpr Color danger = Color::bytes(191, 0, 0, 70);

class Guards : public Stage {
protected:
    enemywatcher& stage_guard(std::string_view difficulty = "") {
        save().set(keys::difficulty, difficulty);
        stage(watch);
        return the<enemywatcher>();
    }
    void place(std::string_view name, float x) const { object(name).position.x = x; }
    Color cone() const { return get<SpriteRenderer>("Cone").color; }
    bool alarmed() const { return object("Alarm").active(); }
};

// The fighter stands in sight from the start. The cone turns orange at once and red after the warning time, and the
// alarm goes the danger time later; the scene's own warning time stands where the difficulty is not one of the four.
TEST_F(Guards, TheWarningTimeComesFromTheDifficulty) {
    const struct {
        std::string_view difficulty;
        float warning;
    } cases[] = {{"ez", 1.9F}, {"-", 1.1F}, {"--", 0.85F}, {"---", 0.4F}, {"", 1.3F}, {"hard", 1.3F}};
    for (const auto& [difficulty, warning_time] : cases) {
        SCOPED_TRACE(difficulty);
        EXPECT_FLOAT_EQ(stage_guard(difficulty).secdanger, warning_time);
        place("Fighter", 4);
        run(warning_time - 0.05);
        EXPECT_EQ(cone(), warning);
        run(0.1);
        EXPECT_EQ(cone(), danger);
        run(0.5 - 0.1);
        EXPECT_FALSE(alarmed());
        run(0.1);
        EXPECT_TRUE(alarmed());
    }
}

// A glimpse shorter than the warning time raises nothing, however often it is repeated with the fighter out of sight
// for the warning time in between; held a little past it, it raises the alarm.
TEST_F(Guards, AGlimpseShorterThanTheWarningRaisesNoAlarm) {
    for (const float glimpse : {1.7F, 2.1F}) {
        SCOPED_TRACE(glimpse);
        stage_guard("ez");
        for (int time = 0; time < 3; ++time) {
            place("Fighter", 4);
            run(glimpse);
            place("Fighter", 30);
            run(1.95);
            EXPECT_EQ(cone(), calm);
        }
        run(1);
        EXPECT_EQ(alarmed(), glimpse > 1.9F);
    }
}

// Only the fighter's layer answers the lines: in a bush the fighter is not seen, behind the porter it is not seen
// either and the cone ends at the porter, and walls do not hide it. A guard turned by any other scale looks left.
TEST_F(Guards, WhatHidesTheFighterFromTheGuard) {
    const struct {
        const char* name;
        float guard_scale, fighter_x, porter_x;
        int fighter_layer;
        bool seen;
        float reach;
    } cases[] = {
        {"in the open", 1, 4, 0, 9, true, 3.25F},
        {"too far", 1, 7, 0, 9, false, 6},
        {"in a bush", 1, 4, 0, 23, false, 6},
        {"behind the porter", 1, 4, 2, 9, false, 0.7F},
        {"with the porter behind it", 1, 2, 4, 9, true, 1.25F},
        {"behind the guard", 1, -3, 0, 9, false, 6},
        {"on the left of a guard turned", -1, -3, 0, 9, true, 2.25F},
        {"on the left of a guard at half scale", 0.5F, -3, 0, 9, true, 2.7F},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto& guard = stage_guard();
        object("Guard").scale.x = each.guard_scale;
        place("Fighter", each.fighter_x);
        object("Fighter").layer = each.fighter_layer;
        if (each.porter_x != 0) object("Porter").position = {each.porter_x, 0};
        run_frames(2);
        EXPECT_EQ(guard.stilldanger, each.seen ? "t" : "f");
        EXPECT_NEAR(get<SpriteRenderer>("Cone").size.x, each.reach, 0.01);
    }
}

// A mine blinds the guard for 6.75 s however close the fighter stands; a second mine before it has woken blinds it
// for the full time again.
TEST_F(Guards, AMineBlindsTheGuardForItsTime) {
    auto& guard = stage_guard("---");
    place("Fighter", 2);
    guard.minechange1();
    run(3);
    guard.minechange1();
    run(6.7);
    EXPECT_EQ(guard.mine, 1);
    EXPECT_EQ(cone().a, 0);
    EXPECT_FALSE(alarmed());
    run(0.1);
    EXPECT_EQ(guard.mine, 0);
    run(0.05);
    EXPECT_EQ(cone(), warning);
}

}  // namespace
}  // namespace razmgah
