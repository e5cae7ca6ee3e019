// What the stacked panels of the menu and the level show, and what a finger reaches under them.
#include "platform/input/input.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys/fighter.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Panels : public Stage {
protected:
    // The controls of that name that are on screen, and whether a finger reaches them.
    std::vector<bool> reachable(std::string_view name) const {
        std::vector<bool> found;
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.name == name) found.push_back(control.touch_point.has_value());
        }
        return found;
    }
    bool shows(std::string_view text) const { return std::ranges::count(engine.ui().visible_texts(), text) > 0; }
    void press_back() {
        engine.input().key_down(Scancode::escape);
        engine.input().key_up(Scancode::escape);
        run_frames(2);
    }
    void tap(std::string_view name) {
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.name != name || !control.touch_point) continue;
            engine.input().finger_down(1, *control.touch_point);
            run_frames(1);
            engine.input().finger_up(1, *control.touch_point);
            run_frames(2);
            return;
        }
        ADD_FAILURE() << name << " cannot be pressed";
    }
};

TEST_F(Panels, OnlyTheTopPanelShowsItsControls) {
    load("menu");
    object("MorePanel").set_active(true);
    run(1);
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));

    // Over the panel of more screens: the gems page, and then what its video gave.
    SceneObject& gems = spawn("gems_page");
    run(1);
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));  // the page's own; the panel's is gone
    EXPECT_FALSE(shows("بهترین‌ها"));
    object("GemsWon").set_active(true);
    run(1);
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));
    EXPECT_THAT(reachable("Dismiss"), testing::ElementsAre(true));
    EXPECT_FALSE(shows("الماس رایگان"));

    // The back key closes only the top one, and the one beneath comes back.
    press_back();
    EXPECT_FALSE(object("GemsWon").active());
    EXPECT_TRUE(shows("الماس رایگان"));
    gems.destroy();
    run_frames(2);
    EXPECT_TRUE(shows("بهترین‌ها"));
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));
}

TEST_F(Panels, APanelOverAScreenOrASuggestionShowsTheOnlyWayBack) {
    load("menu");
    object("GoldPopUp").set_active(true);
    SceneObject& chests = spawn("chests_page");
    run(1);
    EXPECT_THAT(reachable("Back"), testing::ElementsAre(true));

    object("Collection").set_active(true);
    run(1);
    EXPECT_THAT(reachable("Back"), testing::IsEmpty());
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));
    press_back();
    EXPECT_FALSE(object("Collection").active());
    EXPECT_TRUE(chests.active());
    EXPECT_THAT(reachable("Back"), testing::ElementsAre(true));

    // The menu's suggestion and its close button step aside under a panel over the menu.
    chests.destroy();
    run_frames(2);
    EXPECT_THAT(reachable("ClosePopUp"), testing::ElementsAre(true));
    object("MorePanel").set_active(true);
    run(1);
    EXPECT_THAT(reachable("ClosePopUp"), testing::IsEmpty());
    EXPECT_THAT(reachable("Close"), testing::ElementsAre(true));
}

TEST_F(Panels, TheHudStepsAsideWhilePlayIsCovered) {
    load("w1");
    // The perk deck is the first cover of a level.
    EXPECT_THAT(reachable("Pause"), testing::IsEmpty());
    object("Deck").set_active(false);
    run_frames(1);
    EXPECT_THAT(reachable("Pause"), testing::ElementsAre(true));

    spawn("victory_panel");
    run(1);
    EXPECT_THAT(reachable("Pause"), testing::IsEmpty());
    EXPECT_THAT(reachable("BackToMenu"), testing::ElementsAre(true));
    EXPECT_TRUE(shows("آفرین، پهلوان! این نبرد را بردی."));
}

// The fighter's pause covers its HUD as a hero's does, shows the fighter and not the hero last chosen, and offers the
// story's people in place of the heroes' skill trees and bestiary.
TEST_F(Panels, TheFightersPauseIsTheFightersOwn) {
    save().set(keys::fighter_health, 100.0F);
    save().set(keys::fighter_speed, 100.0F);
    for (const std::string_view scene : {"camp", "lvl1"}) {
        SCOPED_TRACE(scene);
        load(scene);
        run(2);
        EXPECT_THAT(reachable("Jump"), testing::ElementsAre(true));
        tap("Pause");
        EXPECT_THAT(reachable("Jump"), testing::IsEmpty());
        EXPECT_TRUE(shows("پهلوان"));
        EXPECT_FALSE(shows("امید"));
        EXPECT_THAT(reachable("Skills"), testing::IsEmpty());
        EXPECT_THAT(reachable("Bestiary"), testing::IsEmpty());

        tap("People");
        EXPECT_TRUE(shows("چهره‌های داستان"));
        EXPECT_THAT(reachable("Resume"), testing::IsEmpty());
        press_back();
        EXPECT_FALSE(shows("چهره‌های داستان"));
        tap("Resume");
        EXPECT_THAT(reachable("Jump"), testing::ElementsAre(true));
    }
}

}  // namespace
}  // namespace razmgah
