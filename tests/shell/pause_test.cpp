/*
 * Follows the back key, the pause panel and the time scale through presses that overlap with
 * leaving, dying, winning and restarting. Pausing shows PausePanel and sets the time scale to 0,
 * so a scene change that left the scale there would freeze the next scene. Most checks therefore
 * look at the panel and the clock together, or at the menu that is reached in the end.
 */
#include "shell/pause.hpp"

#include "platform/content/content.hpp"
#include "shell/game_over.hpp"
#include "support/services_stage.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {
namespace {

class Pause : public ServicesStage {
protected:
    void expect_paused(bool paused) const {
        EXPECT_EQ(object("PausePanel").active(), paused);
        EXPECT_EQ(clock().time_scale, paused ? 0 : 1);
    }
    void expect_clean_menu() const {
        EXPECT_EQ(scene().name(), "menu");
        EXPECT_EQ(clock().time_scale, 1);
        EXPECT_EQ(scene().find<CHECKPOINTMNG>(), nullptr);
    }
};

TEST_F(Pause, EachPressOfTheBackKeyDoesOneThing) {
    add_templates("some_screen: {use: page, with: {order: 20, on_back: destroy ..}}");
    stage_level();
    the<backbtn>().Skill = engine.content().find_template(Node("some_screen"));
    // The second round shows that closing everything leaves no state behind. In a round the first
    // press pauses, the second closes just the screen opened over the pause, and the third
    // resumes.
    for (int round = 0; round < 2; ++round) {
        press_back();
        expect_paused(true);
        the<backbtn>().Skillshow();
        press_back();
        EXPECT_FALSE(the<backbtn>().Skill1);
        expect_paused(true);
        press_back();
        expect_paused(false);
    }
}

TEST_F(Pause, PausingDyingOrWinningWhileLeavingChangesNothing) {
    stage_level("{use: loading_screen}");
    // The exit is under way from the second call on, and each later pause, death, victory or press
    // must neither stop it nor freeze it. The 3.2 seconds outlast the loading screen's wait of
    // three.
    the<backbtn>().UIPAUSE();
    the<startmng>().exit_command();
    the<gamemanager>().endgame();
    for (int i = 0; i < 2; ++i) the<backbtn>().UIPAUSE();
    spawn("victory_panel");
    press_back();
    run(3.2);
    expect_clean_menu();
}

TEST_F(Pause, VictoryOutlastsALateDeathAndLeadsToTheMenu) {
    stage_level();
    the<gamemanager>().endgame();
    spawn("victory_panel");
    run(2);
    press_back();
    run(0.1);
    expect_clean_menu();
}

TEST_F(Pause, APauseInTheFrameOfTheRestartDoesNotFreezeTheNewScene) {
    stage_level();
    // The pause has already stopped time when the restart is asked for, so the new scene must come
    // up with a scale of 1.
    the<backbtn>().UIPAUSE();
    the<gamemanager>().restart();
    run_frames(1);
    expect_paused(false);
}

TEST_F(Pause, AStartPanelTakesThePausePanelsPlace) {
    stage("[{name: A, active: false}, {name: B, active: false}, {backbtn: {startmenu: t, START: A, bpanel: B}}]");
    press_back();
    EXPECT_TRUE(object("A").active());
    EXPECT_FALSE(object("B").active());
    // With a start panel in place, even a direct call of Pause leaves time running.
    the<backbtn>().Pause();
    EXPECT_EQ(clock().time_scale, 1);

    // START may also be a template: it is then spawned on demand, and Skill1 refers to the new
    // object.
    stage("[{backbtn: {startmenu: t, START: {template: victory_panel}}}]");
    the<backbtn>().UIPAUSE();
    EXPECT_EQ(the<backbtn>().Skill1, &object("victory_panel"));
}

TEST_F(Pause, InAMenuTheBackKeySwapsPanels) {
    stage("[{name: A, active: false}, {name: B}, {backbtnmenu: {panelActive: A, panelDActive: B}}]");
    press_back();
    EXPECT_TRUE(object("A").active());
    EXPECT_FALSE(object("B").active());
}

}  // namespace
}  // namespace razmgah
