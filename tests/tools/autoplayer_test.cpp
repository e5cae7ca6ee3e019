// The simple player of the test scripts, set on a small course of the fighter's.

#include "playtest/autoplayer.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/settings.hpp"
#include "story/card_duel.hpp"
#include "story/dialogue.hpp"
#include "story/lock_pick.hpp"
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

// The story's panels, each with a mark that shows when it is through; a notice of a shop lies over them.
constexpr const char* story_panels = R"(
- use: conversation
  with:
    onstart: f
    on_close: show Talked
    steps:
      - name: ask
        line: Q
        answers:
          - {text: yes, do: dialogsystem.greenhigh 20}
          - {text: maybe, do: dialogsystem.bleuhigh 5}
          - {text: no, do: dialogsystem.redlow -10}
        go: {answer1: last, answer2: last, answer3: }
      - {name: last, line: L, go: {end: }}
- {use: card_table, with: {on_done: show Dueled}}
- {use: lock_panel, with: {on_open: show Opened}}
- {name: Shop, Canvas: {order: 20}, children: [{use: shop_notices}]}
- {name: Talked, active: false}
- {name: Dueled, active: false}
- {name: Opened, active: false}
)";

class StoryPanels : public Stage {
protected:
    StoryPanels() : hands(engine) {}

    // Plays until the mark shows or the time is up; then says whether it showed.
    bool play_until(std::string_view mark, double limit, const std::function<void()>& each_frame = {}) {
        playtest::Autoplayer player(engine, hands);
        for (int frame = 0; frame < int(limit * 60) && !object(mark).active(); ++frame) {
            player.act();
            run_frames(1);
            if (each_frame) each_frame();
        }
        return object(mark).active();
    }

    playtest::Hands hands;
};

// The first answer and then the way on, never the others: only the green bar moves.
TEST_F(StoryPanels, TheAutoplayerAnswersAConversationWithItsFirstAnswers) {
    for (const IntKey bar : {keys::red_bar, keys::green_bar, keys::blue_bar}) save().set(bar, 50);
    stage(story_panels);
    run_frames(1);
    the<dialogsystem>().startdial();
    ASSERT_TRUE(play_until("Talked", 10));
    EXPECT_EQ(save().get(keys::green_bar), 70);
    EXPECT_EQ(save().get(keys::blue_bar), 50);
    EXPECT_EQ(save().get(keys::red_bar), 50);
}

// With the higher cards it wins, with the lower it loses; either way the end panel's button counts the duel.
TEST_F(StoryPanels, TheAutoplayerPlaysACardDuelToItsEnd) {
    struct Deal {
        std::array<int, 10> cards;
        bool won;
    };
    for (const auto& [cards, won] :
         {Deal{{2, 19, 17, 16, 15, 14, 13, 1, 3, 4}, true}, Deal{{1, 2, 3, 4, 5, 15, 16, 17, 18, 19}, false}}) {
        SCOPED_TRACE(won);
        stage(story_panels);
        object("CardDuel").activate();
        run_frames(1);
        the<cardManager>().cards = cards;
        ASSERT_TRUE(play_until("Dueled", 60));
        EXPECT_EQ(save().get(keys::card_duels_won), won ? 1 : 0);
        EXPECT_EQ(save().get(keys::card_duels_lost), won ? 0 : 1);
        save().set(keys::card_duels_won, 0);
        save().set(keys::card_duels_lost, 0);
    }
}

// It picks each tumbler inside its band, and so never sends the pick back, even on the hardest lock; it closes the
// shop's notice over the lock, but not the lock's own panel.
TEST_F(StoryPanels, TheAutoplayerPicksALockWithoutAMissAndClosesANotice) {
    for (const float speed : {1.0F, 2.0F}) {
        SCOPED_TRACE(speed);
        stage(story_panels);
        object("LockPick").activate();
        object("Bought").activate();
        run_frames(1);
        auto& lock = the<lockpickmanager>();
        for (float& step : lock.step) step *= speed;
        int furthest = 1;
        bool fell_back = false;
        ASSERT_TRUE(play_until("Opened", 30, [&] {
            const int now = lock.current();
            if (now == 0) return;
            fell_back = fell_back || now < furthest;
            furthest = std::max(furthest, now);
        }));
        EXPECT_FALSE(fell_back);
        EXPECT_FALSE(object("Bought").active());
    }
}

}  // namespace
}  // namespace razmgah
