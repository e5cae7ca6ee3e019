// The card duel: the deal, a turn's comparison, the end at three points, and the counts of the end panel.

#include "story/card_duel.hpp"

#include <set>

#include "platform/clock/random.hpp"
#include "platform/ui/controls.hpp"
#include "shell/keys/progress.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class CardDuel : public Stage {
protected:
    cardManager& open_duel() {
        stage("[{use: card_table, active: true}]");
        return the<cardManager>();
    }
    // The player's cards 1 to 5 and the opponent's for turns 1 to 5.
    cardManager& open_duel(const std::array<int, 10>& cards) {
        auto& duel = open_duel();
        duel.cards = cards;
        return duel;
    }
    bool shown(std::string_view name) const { return object(name).active(); }
};

TEST_F(CardDuel, AfterAFewFramesTheTenCardsDifferAndLieBetweenOneAndNineteen) {
    for (int seed = 1; seed <= 30; ++seed) {
        engine.random() = Random(std::uint64_t(seed));
        auto& duel = open_duel();
        run_frames(20);
        const std::set<int> different(duel.cards.begin(), duel.cards.end());
        EXPECT_EQ(different.size(), 10) << seed;
        EXPECT_GE(*different.begin(), 1);
        EXPECT_LE(*different.rbegin(), 19);
    }
}

TEST_F(CardDuel, TheIntroEndsOnceAShortWhileAfterTheFifthCard) {
    auto& duel = open_duel();
    run(2);
    EXPECT_EQ(duel.a, 6);
    EXPECT_TRUE(shown("PlayPanel"));
    EXPECT_FALSE(shown("Intro"));
    duel.cardadd();
    run_frames(2);
    EXPECT_EQ(duel.a, 7);
}

TEST_F(CardDuel, TheHigherCardScoresFiveSecondsLater) {
    auto& duel = open_duel({12, 4, 1, 2, 3, 7, 9, 5, 6, 8});
    duel.play(1, 1);  // 12 against 7
    run(4.9);
    EXPECT_EQ(duel.Pscore, 0);
    run(0.2);
    EXPECT_EQ(duel.Pscore, 1);
    EXPECT_TRUE(shown("PlayerPoint"));
    duel.play(2, 2);  // 4 against 9
    run(5.1);
    EXPECT_EQ(duel.Ascore, 1);
    EXPECT_TRUE(shown("OpponentPoint"));
}

TEST_F(CardDuel, ThreeWinsInARowEndItAndThreeToTwoWinsAfterFiveTurns) {
    auto& duel = open_duel({19, 18, 17, 16, 15, 1, 2, 3, 4, 5});
    for (int turn = 1; turn <= 3; ++turn) {
        duel.play(turn, turn);
        run(5.1);
    }
    EXPECT_TRUE(shown("EndPanel") && shown("Won"));
    EXPECT_FALSE(shown("Lost") || shown("PlayPanel"));

    auto& close = open_duel({10, 2, 11, 3, 12, 9, 8, 7, 6, 5});
    for (const int card : {1, 2, 3, 4}) {
        close.play(card, card);
        run(5.1);
    }
    EXPECT_EQ(close.Pscore, 2);
    EXPECT_EQ(close.Ascore, 2);
    EXPECT_FALSE(shown("EndPanel"));
    close.play(5, 5);
    run(5.1);
    EXPECT_TRUE(shown("Won"));
}

TEST_F(CardDuel, TwoComparisonsThatEndInTheSameFrameStillEndTheDuel) {
    // Two presses in one turn carry the opponent from 2 to 4: the end is at three or more.
    auto& duel = open_duel({1, 2, 3, 4, 5, 19, 18, 17, 16, 15});
    duel.Ascore = 2;
    duel.play(1, 1);
    duel.play(1, 2);
    run(5.1);
    EXPECT_EQ(duel.Ascore, 4);
    EXPECT_TRUE(shown("EndPanel") && shown("Lost"));
    EXPECT_FALSE(shown("PlayPanel"));

    // However the score got past three, the frame's test ends the duel.
    auto& past = open_duel();
    past.Pscore = 4;
    run_frames(1);
    EXPECT_TRUE(shown("Won"));
}

TEST_F(CardDuel, TheEndPanelsButtonCountsTheDuelOnceAndClosesIt) {
    auto& duel = open_duel({19, 18, 17, 16, 15, 1, 2, 3, 4, 5});
    duel.win();
    duel.win();
    EXPECT_EQ(save().get(keys::card_duels_won), 2);  // the operation itself does not guard

    duel.Pscore = 3;
    run_frames(1);
    object("Win").get<Button>()->on_click.fire();
    run_frames(1);
    EXPECT_EQ(save().get(keys::card_duels_won), 3);
    EXPECT_FALSE(shown("CardDuel"));
    EXPECT_EQ(save().get(keys::card_duels_lost), 0);
}

TEST_F(CardDuel, ALaidCardShutsItsTurnAndLeavesTheLaterTurns) {
    auto& duel = open_duel({19, 18, 17, 16, 15, 1, 2, 3, 4, 5});
    run(2);
    object("R1C3").get<Button>()->on_click.fire();
    run_frames(1);
    EXPECT_TRUE(shown("Opp1Face"));
    // The card is gone from the later hands, which are not in sight yet.
    EXPECT_FALSE(object("S2C3").active_self() || object("S5C3").active_self());
    EXPECT_TRUE(object("S2C2").active_self());
    run(4.95);
    EXPECT_FALSE(shown("Turn1"));
    EXPECT_TRUE(shown("Turn2"));
    run(0.1);
    EXPECT_EQ(duel.Pscore, 1);
}

}  // namespace
}  // namespace razmgah
