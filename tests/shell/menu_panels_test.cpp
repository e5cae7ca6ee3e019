/*
 * Checks the menu: its turning tips, tickers, pop-ups, rewards and switches, and whether its
 * layout fits several screen shapes. Most tests load the whole menu, while those on a single
 * component stage just the objects it needs. Layout is judged through the controls that the UI
 * reports as touchable, or through a layout pass made by the test itself. Save keys are set before
 * loading where the menu has to start from them.
 */
#include "shell/menu_panels.hpp"

#include <set>

#include "platform/content/content.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys.hpp"
#include "shell/tickers.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;

class MenuPanels : public Stage {
protected:
    std::vector<int> tips_showing() const {
        std::vector<int> pages;
        for (std::size_t page = 0; const SceneObject* button : the<manupanelcode>().BT) {
            if (button->active()) pages.push_back(int(page));
            ++page;
        }
        return pages;
    }

    // Keyed by name, so two controls of the same name would count as one. Controls without a touch
    // point are left out, which lets a test notice when something takes a control away.
    std::map<std::string, Rect> touchable_controls() const {
        std::map<std::string, Rect> found;
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.touch_point) found[control.name] = control.rect;
        }
        return found;
    }
};

TEST_F(MenuPanels, TipsTurnEveryNineSecondsFromThePageChosen) {
    load("menu");
    auto& tips = the<manupanelcode>();
    std::set<int> first_pages;
    // A start draws its first tip at random from pages 0 to 6, so page 7 is reached only by
    // turning or by choice. A hundred draws make it very unlikely that one of the seven is missed.
    for (int i = 0; i < 100; ++i) {
        tips.start();
        first_pages.insert(tips_showing().at(0));
    }
    EXPECT_THAT(first_pages, ElementsAre(0, 1, 2, 3, 4, 5, 6));

    // The turn is timed from the last start(), not from the choice: at 5 + 3.8 = 8.8 s page 7
    // still shows, and at 9.2 s it has wrapped round to 0. More than one ticker left over from the
    // hundred starts would turn the page more than once.
    run(5);
    for (const int page : {7, 8, -1}) tips.circleselect(page);
    run(3.8);
    EXPECT_THAT(tips_showing(), ElementsAre(7));
    run(0.4);
    EXPECT_THAT(tips_showing(), ElementsAre(0));
    EXPECT_EQ(tips.basetxt->text, "از فروشگاه ميتوني سکه بخري");
    run(9.1);
    EXPECT_THAT(tips_showing(), ElementsAre(1));
}

// Without the address of any social page, the tip on following us promises what no page holds, and so leads nowhere.
TEST_F(MenuPanels, EveryTipButTheOneOnFollowingUsLeadsOnWithoutSocialPages) {
    load("menu");
    for (int page = 0; page < manupanelcode::page_count; ++page) {
        the<manupanelcode>().circleselect(page);
        run_frames(1);
        EXPECT_EQ(touchable_controls().count("FollowTip"), page == 4 ? 0U : 1U) << page;
    }
}

TEST_F(MenuPanels, APauseStopsOnlyTheTickerOnGameTime) {
    stage(R"([{name: Real, Text: {}, world_chatFA: {GameChat: ., tx1: [one, two], numberOfMessages: 2}},
              {name: Game, Text: {}, PAUSE_MENUCHAT: {GameChat: ., tx1: [one, two], numberOfMessages: 2}}])");
    // Each text is emptied as it is read, so a line appears in the result only if its ticker wrote
    // during that very run. The part before the comma is Real, the part after it Game.
    const auto lines_after = [&](double duration) {
        run(duration);
        return std::exchange(get<Text>("Real").text, "") + "," + std::exchange(get<Text>("Game").text, "");
    };
    EXPECT_EQ(lines_after(3.9), ",one");
    EXPECT_EQ(lines_after(0.3), "one,");
    EXPECT_EQ(lines_after(7.6), ",one");
    // With game time stopped, world_chatFA still writes its line and PAUSE_MENUCHAT stays silent.
    clock().time_scale = 0;
    EXPECT_EQ(lines_after(7), "one,");

    clock().time_scale = 1;
    the<world_chatFA>().DESTROYER();
    // A message number past the two lines gives one silent stretch, after which the ticker begins
    // again at "one". The destroyed ticker stays silent throughout.
    the<PAUSE_MENUCHAT>().message = 3;
    EXPECT_EQ(lines_after(5), ",");
    EXPECT_EQ(lines_after(5), ",one");
}

TEST_F(MenuPanels, OnePopUpShowsFromTheSecondRunOnAndCoversNoControl) {
    const auto showing = [&] {
        return std::ranges::count_if(object("PopUps").children(), [](const auto& child) { return child->active(); });
    };
    // One tip has no way on without social pages, so all are counted on the first.
    save().set(keys::launches, 1);
    load("menu");
    the<manupanelcode>().circleselect(0);
    EXPECT_EQ(showing(), 0);
    const auto without_pop_up = touchable_controls().size();

    save().set(keys::launches, 2);
    std::set<int> drawn;
    // Stops as soon as all five pop-ups have been seen. If they are drawn evenly, the chance that
    // 40 loads miss a given one is 0.8^40, about 0.00013.
    for (int i = 0; i < 40 && drawn.size() < 5; ++i) {
        load("menu");
        the<manupanelcode>().circleselect(0);
        run(0.7);
        drawn.insert(the<bundlepopUp>().b);
        EXPECT_EQ(showing(), 1);
        // The pop-up brings two controls of its own. A smaller sum would mean that it had covered
        // one of the menu's.
        EXPECT_EQ(touchable_controls().size(), without_pop_up + 2);
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(MenuPanels, ControlsAreBigOnScreenAndApartAtEveryShape) {
    for (const Vec2 size : {Vec2{1280, 720}, {1600, 720}, {1680, 720}, {1024, 768}}) {
        engine.screen_size = size;
        load("menu");
        const auto controls = touchable_controls();
        // Guards the loops below, which would pass without checking anything if no control were
        // found.
        EXPECT_GE(controls.size(), 18U);
        for (const auto& [name, rect] : controls) {
            EXPECT_GE(std::min(rect.size().x, rect.size().y), 87.9F) << name;
            EXPECT_GE(std::min(rect.min.x, rect.min.y), 0) << name;
            for (const auto& [other, other_rect] : controls) {
                EXPECT_TRUE(name == other || !rect.overlaps(other_rect)) << name << " and " << other;
            }
        }
    }
}

// What a narrow screen has no room for must shrink with its panel, not run off the side of the screen. A list that
// scrolls may cut its rows at its top and foot only.
TEST_F(MenuPanels, EveryPageKeepsItsTextsOnTheScreenAtEveryShape) {
    std::vector<std::string> pages;
    // Pages are found by the ending of their template's name, so a new page that keeps to this
    // naming is checked without being listed here.
    for (const auto& [name, source] : engine.content().templates()) {
        if (name.ends_with("_page") || name.ends_with("_panel")) pages.push_back(name);
    }
    ASSERT_GE(pages.size(), 20U);
    save().set(keys::hero, 4);  // the guest of a first run, whose warning the roster shows
    for (const Vec2 size : {Vec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        engine.screen_size = size;
        // Read after the screen size is set, because the design size that the texts must fit into
        // can differ with the shape.
        const Rect screen{{}, engine.ui().design_size()};
        for (const std::string& page : pages) {
            load("menu");
            spawn(page);
            run(1);
            for (const Placed& placed : lay_out(scene(), screen.max, LayoutFor::touching)) {
                const Text* text = placed.object->get<Text>();
                // Only texts that a player could see count: disabled, empty and fully transparent
                // ones are passed over, and so are those wholly outside their clip.
                if (!text || !text->enabled() || text->text.empty() || placed.tint.a == 0) continue;
                const Rect bounds = placed.bounds();
                if (!placed.clip.overlaps(bounds)) continue;
                // Half a unit of slack on each side keeps rounding in the layout from failing a
                // text that sits right at the edge.
                const bool across = bounds.min.x > -0.5F && bounds.max.x < screen.max.x + 0.5F;
                const bool down = placed.scroll || (bounds.min.y > -0.5F && bounds.max.y < screen.max.y + 0.5F);
                EXPECT_TRUE(across && down)
                    << "\"" << text->text << "\" of " << page << " on " << size.x << "x" << size.y << " at "
                    << bounds.min.x << "," << bounds.min.y << " to " << bounds.max.x << "," << bounds.max.y;
            }
        }
    }
}

TEST_F(MenuPanels, TheVeryHardRewardNeedsAllTwentyTwoLevels) {
    for (int level = 1; level <= 22; ++level) {
        // Checked before each record is added, so the last pass proves that 21 levels are not
        // enough. Staging bundlepopUp anew after each record gives it the chance to grant the
        // reward.
        EXPECT_FALSE(save().has(keys::very_hard_reward));
        save().set(keys::level_record(std::to_string(level)), keys::finished_very_hard);
        stage("[{bundlepopUp: {}}]");
    }
    EXPECT_TRUE(save().get(keys::very_hard_reward));
}

TEST_F(MenuPanels, SwitchesFollowTheirKeys) {
    stage(R"([{name: Offer}, {name: Goods, active: false}, {name: Header}, {name: Body}, {name: Opposite},
              {ontextchange: {buyonech3: Offer, lvlbuyshow2: Goods}, quest_tracker_onoroff: {header: Header, body: Body},
               showonactive: {dis: Header, objecttoenable: Opposite}}])");
    const auto active_after = [&](const TextKey& key, std::string_view value) {
        save().set(key, value);
        // Opposite depends on Header, which another component switches. Two frames let the change
        // reach Opposite whichever of the two is updated first.
        run_frames(2);
        std::string names;
        for (const char* name : {"Offer", "Goods", "Header", "Body", "Opposite"}) {
            if (object(name).active()) names += name;
        }
        return names;
    };
    EXPECT_EQ(active_after(keys::level_offer(1), "-"), "OfferHeaderBody");
    EXPECT_EQ(active_after(keys::level_offer(2), "-"), "GoodsHeaderBody");
    EXPECT_EQ(active_after(keys::help_shown, "F"), "GoodsOpposite");
    // Turning the help back to "T" restores Header, and with it hides Opposite, but Body stays
    // hidden.
    EXPECT_EQ(active_after(keys::help_shown, "T"), "GoodsHeader");
}

}  // namespace
}  // namespace razmgah
