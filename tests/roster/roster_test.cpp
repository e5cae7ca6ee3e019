/*
 * Exercises the roster page, its page arrows and the character preview. Heroes are unlocked by
 * counters or bought with gems, and both are read from the save. Buying and selecting are separate
 * steps, and the labels show which hero is selected.
 */
#include "roster/roster.hpp"

#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"
#include "roster/character_switch.hpp"
#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Roster = Stage;

TEST_F(Roster, CountedHeroesUnlockExactlyAtTheirGoals) {
    const std::tuple<int, IntKey, int> cases[] = {
        {1, keys::hero_orbs(1), 10},  {2, keys::hero_orbs(2), 15},  {4, keys::quests_done, 50},
        {9, keys::hero_orbs(3), 20},  {10, keys::hero_orbs(4), 25}, {12, keys::hero_orbs(5), 15},
        {13, keys::hero_orbs(6), 15},
    };
    auto& roster = *spawn("roster_page").get<HERO_BUY_EQUIP>();
    for (const auto& [hero, key, goal] : cases) {
        // One below the goal and the goal itself, so a bound that is off by one fails. Heroes
        // count from 1 and their buttons from 0.
        for (const int held : {goal - 1, goal}) {
            save().set(key, held);
            roster.Onstart();
            EXPECT_EQ(roster.boughtbtn[hero - 1]->active_self(), held == goal) << hero;
            EXPECT_EQ(roster.buybtn[hero - 1]->active_self(), held != goal) << hero;
        }
    }
}

TEST_F(Roster, APurchaseNeedsTheWholePriceAndDoesNotSelect) {
    auto& roster = *spawn("roster_page").get<HERO_BUY_EQUIP>();
    save().set(keys::gem, 30);
    // 31 is one gem too many, and a negative price must not pass as affordable.
    for (const int price : {31, -5}) {
        roster.howmuch(price);
        roster.HEROBUY(11);
        EXPECT_FALSE(save().get(keys::hero_bought(11)));
    }
    roster.howmuch(30);
    roster.HEROBUY(11);
    EXPECT_EQ(save().get(keys::gem), 0);
    EXPECT_TRUE(roster.boughtbtn[10]->active_self());
    // Label 0 still reads as selected after the purchase; it changes only with HEROSLCT.
    EXPECT_EQ(roster.labels[0]->text, "انتخاب شده");

    roster.HEROSLCT(11);
    EXPECT_EQ(roster.labels[0]->text, "انتخاب");
    EXPECT_EQ(roster.labels[11]->text, "انتخاب شده");
}

TEST_F(Roster, TheArrowsShutAtTheEnds) {
    auto& pager = *spawn("roster_page").get<HERO_SELECT>();
    for (int page = 0; page < hero_count; ++page, pager.R_PANEL()) {
        // The arrows are set during a frame, so one must run after each turn of the page.
        run_frames(1);
        EXPECT_EQ(pager.left->get<Button>()->interactable, page != 0);
        EXPECT_EQ(pager.right->get<Button>()->interactable, page != 13);
        for (int other = 0; other < hero_count; ++other) EXPECT_EQ(pager.pages[other][0]->active(), other == page);
    }
}

TEST_F(Roster, TheCharacterSwitchIgnoresAnUnknownChoice) {
    spawn("character_switch").get<OnClick>()->choose(3);
    run_frames(1);
    // Choices count from 1, so 3 means index 2. An unknown "6" leaves that character and its
    // camera on.
    save().set(keys::preview_character, "6");
    run_frames(1);
    for (int i = 0; i < switchable_characters; ++i) {
        EXPECT_EQ(the<CHSelect>().players[i]->active(), i == 2);
        EXPECT_EQ(the<CHSelect>().cameras[i]->active(), i == 2);
    }
}

}  // namespace
}  // namespace razmgah
