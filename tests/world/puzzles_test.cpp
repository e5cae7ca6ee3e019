/*
 * Plays the puzzles through the hero's position or the death of a pot, then lets scene time pass
 * and looks at the reward and the save. Checks come on both sides of a delay, so an early or a
 * late opening fails too. The poison tests work the same way on the hero's health.
 */
#include "world/puzzles.hpp"

#include <set>

#include "enemies/props.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "support/hero_stage.hpp"
#include "world/poison.hpp"

namespace razmgah {
namespace {

class Puzzles : public HeroStage {
protected:
    bool solved() const { return object("Reward").active(); }
    void stand_at(Vec2 point, double duration) {
        hero().object().position = point;
        run(duration);
    }
    enemyobject& pot(std::string_view colour) const {
        for (auto* prop : scene().find_all<enemyobject>()) {
            if (prop->object().name() == colour) return *prop;
        }
        throw std::logic_error("no such pot is showing");
    }
};

// Three colours can be dealt in 3 x 2 x 1 = 6 orders, and the set keeps one of each.
TEST_F(Puzzles, OnlyThePotThatLooksLikeTheHintOpensTheCageInEveryDeal) {
    std::set<std::array<int, 3>> deals;
    constexpr int rounds = 40;
    for (int round = 1; round <= rounds; ++round) {
        stage("[{use: pot_puzzle}]");
        deals.insert(the<puzzle_manager>().colours);
        std::string hinted;
        for (const std::string colour : {"red", "blue", "green"}) {
            if (object("Emblem_" + colour).active()) {
                hinted = colour;
            } else {
                pot(colour).Die();
            }
        }
        // The right pot opens the cage between 0.9 and 1.1 s after its death, so a wrong one is
        // given the full 1.1 s to prove that it does not.
        run(1.1);
        EXPECT_EQ(scene().find_all<poisondmg>().size(), 2);
        EXPECT_FALSE(solved());

        pot(hinted).Die();
        run(0.9);
        EXPECT_FALSE(solved());
        run(0.2);
        EXPECT_TRUE(solved());
    }
    EXPECT_EQ(deals.size(), 6);
    // Three pots die in a round, but the count grows by one.
    EXPECT_EQ(save().get(keys::kind_kills("koze")), rounds);
}

TEST_F(Puzzles, TheDialIsSolvedByStoppingInItsWindowAndNotByPassingThrough) {
    save().set(keys::difficulty, keys::difficulty_easy);
    stage_hero(4, "{use: dial_puzzle, at: [3, 0]}");
    const auto& plate = the<onenterchangepos>();
    EXPECT_EQ(plate.MX - plate.MN, 38);

    // A full turn takes 7.2 s, and 3.6 s add half of another: 540 degrees, read as 180. Being in
    // the window is not enough while he stands on the plate; stepping off solves it.
    stand_at({7.5, 0}, 7.2 + 3.6);
    EXPECT_NEAR(plate.holder, 180, 3);
    EXPECT_FALSE(solved());
    stand_at({6, 0}, 1.2);
    EXPECT_TRUE(solved());

    const float matched = plate.holder;
    stand_at({7.5, 0}, 1);
    EXPECT_EQ(plate.holder, matched);
}

TEST_F(Puzzles, LettersCountOnlyInTheWordsOrderAndAreThereAgainNextTime) {
    stage_hero(4, "{use: letter_puzzle}");
    const auto touch = [this](int number) {
        stand_at(object("Catch" + std::to_string(number)).world_position() - Vec2{0, 1}, 0.1);
    };
    // The 5 and the first 3 come too early and count for nothing, which leaves 1, 2, 3, 4. Both
    // must still be there to be touched later.
    for (const int number : {5, 1, 3, 2, 3, 4}) touch(number);
    run(1.2);
    EXPECT_EQ(save().get(keys::puzzle_letters), 4);
    EXPECT_FALSE(solved());

    touch(5);
    run(1.1);
    EXPECT_TRUE(solved());
    EXPECT_EQ(save().get(keys::puzzle_letters), 0);
}

using Poison = HeroStage;

TEST_F(Poison, HurtsAtOnceAndThenOnEveryBeat) {
    stage_hero(4, R"({name: Cloud, active: false,
                      poisondmg: {playerlayers: [hero], attackpoint: ., poisontickrate: 2, attackdamage: 5}})");
    object("Cloud").activate();
    // No time has run yet, so the first hit belongs to the activation itself. Beats at 2 and 4 s
    // then take 10 more.
    EXPECT_EQ(hero().health, 95);
    run(4.1);
    EXPECT_EQ(hero().health, 85);
    the<poisondmg>().UpdatePois();
    run(2.1);
    EXPECT_EQ(hero().health, 75);
}

}  // namespace
}  // namespace razmgah
