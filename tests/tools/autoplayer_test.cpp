// The simple player of the test scripts, set on a small course of the fighter's.

#include "playtest/autoplayer.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/settings.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Up a ladder onto a wall, through a crawlway on its top, down, and behind a crate too tall to jump to a gate. The
// places are wired as a level wires them: each shows its hold button and takes the fighter in and out of the move.
std::string course(const std::string& ladder_exit, float exit_height) {
    return R"(
- {use: fighter, at: [2, 1]}
- {use: fighter_hud}
- {name: Floor, tag: GR, layer: ground, at: [40, 0], BoxCollider: {size: [80, 2]}}
- {name: Wall, tag: GR, layer: ground, at: [26, 3.5], BoxCollider: {size: [12, 5]}}
- {name: Roof, tag: GR, layer: ground, at: [26, 8.5], BoxCollider: {size: [4, 3]}}
- name: LadderFoot
  at: [19.3, 1]
  layer: sensor
  BoxCollider: {size: [0.8, 2], offset: [0, 1], trigger: true}
  collisionDoEvent: {sec: 0, thishappend: [hide ., playermovement.CLIMBSTART, ClimbUp:CLIMB.destination1 = OnTheWall,
                                           show ClimbUp]}
- name: LadderTop
  at: [19.3, )" +
           std::to_string(exit_height) + R"(]
  layer: sensor
  BoxCollider: {size: [0.8, 0.4], trigger: true}
  collisionDoEvent:
    sec: 0
    thishappend: [hide ., ClimbUp:CLIMB.)" +
           ladder_exit + R"(, hide ClimbUp, hide ClimbHud, show Stick, show Jump,
                  show SwordHud, show HoldHud]
- {name: OnTheWall, at: [21, 6]}
- name: CrawlIn
  at: [23, 6]
  layer: sensor
  BoxCollider: {size: [0.4, 2], offset: [0, 1], trigger: true}
  collisionDoEvent: {sec: 0, thishappend: [hide ., InteractionManager.crouch, CrawlRight:crouchcheck.carry, show CrawlRight]}
- name: CrawlOut
  at: [28.5, 6]
  layer: sensor
  BoxCollider: {size: [0.4, 2], offset: [0, 1], trigger: true}
  collisionDoEvent: {sec: 0, thishappend: [hide ., CrawlRight:crouchcheck.carryout, hide CrawlRight]}
- name: Crate
  at: [40, 1]
  layer: prop
  BoxCollider: {size: [1.4, 5], offset: [0, 2.5]}
- name: CrateSide
  at: [38, 1]
  layer: sensor
  BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}
  collisionDoEvent: {sec: 0, thishappend: [hide ., Push:Drag.objecttomove = Crate, Push:Drag.carry, show Push]}
- name: Gate
  at: [50, 1]
  layer: sensor
  BoxCollider: {size: [1, 4], offset: [0, 2], trigger: true}
  collisionDoEvent: {sec: 0, thishappend: [hide ., Gate:PREFS_SAVER.prefsave]}
  PREFS_SAVER: {prefsname: course, prefsvalue: crossed}
)";
}

class FighterCourse : public Stage {
protected:
    FighterCourse() : hands(engine) {}

    // Plays until the gate is reached or the time is up. Says whether it was reached.
    bool play(double limit) {
        playtest::Autoplayer player(engine, hands);
        for (int frame = 0; frame < int(limit * 60); ++frame) {
            player.act();
            run_frames(1);
            highest = std::max(highest, object("Fighter").world_position().y);
            if (save().get(TextKey("course")) == "crossed") return true;
        }
        ADD_FAILURE() << player.report();
        return false;
    }

    playtest::Hands hands;
    float highest = 0;
};

// A ladder may put the fighter on the wall, or leave it a little above the wall's top to step off by itself.
TEST_F(FighterCourse, TheAutoplayerClimbsCrawlsAndPushesItsWayToTheGate) {
    struct Exit {
        const char* action;
        float top;  // the height of the feet when they leave the ladder
    };
    for (const auto& [action, top] : {Exit{"carryout_teleport", 6}, Exit{"carryout", 7}}) {
        SCOPED_TRACE(action);
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        save().set(TextKey("course"), "");
        stage(course(action, top + 1.04F));  // the feet's circle, 0.84 high, touches the sensor's middle
        highest = 0;
        run(1);
        ASSERT_TRUE(play(90));
        EXPECT_GE(highest, 6);
        EXPECT_FALSE(object("CrawlOut").active());
        EXPECT_GT(object("Crate").world_position().x, 48);
    }
}

// The old quarter's watchmen do not see it on any difficulty: it waits for their backs, hides, and blinds them with
// mines. The level's end unlocks level 3.
TEST_F(FighterCourse, TheAutoplayerCrossesTheOldQuarterUnseen) {
    for (const std::string_view difficulty : {"ez", "-", "---"}) {
        SCOPED_TRACE(difficulty);
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        save().set(keys::difficulty, difficulty);
        save().set(keys::level("3"), "");
        load("lvl2s");
        playtest::Autoplayer player(engine, hands);
        bool alarmed = false;
        for (int frame = 0; frame < 300 * 60 && save().get(keys::level("3")) != "unlocked"; ++frame) {
            player.act();
            run_frames(1);
            if (scene().name() != "lvl2s") continue;
            for (const char* alarm : {"FirstAlarm", "SecondAlarm", "ThirdAlarm", "FourthAlarm"})
                alarmed = alarmed || object(alarm).active();
        }
        EXPECT_EQ(save().get(keys::level("3")), "unlocked") << player.report();
        EXPECT_FALSE(alarmed);
    }
}

}  // namespace
}  // namespace razmgah
