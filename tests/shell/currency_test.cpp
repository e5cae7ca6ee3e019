/*
 * Checks what CoinManager pays and what follows in the save and on screen. The tests stage a
 * scene, call a grant or walk the player over a coin, then read the total back from the save,
 * which outlives restaging within a test. Random payouts are judged by their average, fixed ones
 * by exact sums.
 */
#include "shell/currency.hpp"

#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "support/services_stage.hpp"

namespace razmgah {
namespace {

class Currency : public ServicesStage {
protected:
    // Sets the saved coins to 0, so a balance built up before the call is lost, then averages the
    // total over the draws. If one draw had a standard deviation of 2 coins, the average would
    // have one of about 2 / sqrt(20000) = 0.014.
    double mean_of(const std::function<void(CoinManager&)>& grant) {
        constexpr int draws = 20000;
        save().set(keys::coin, 0);
        for (int i = 0; i < draws; ++i) grant(the<CoinManager>());
        return double(coins()) / draws;
    }
};

TEST_F(Currency, DropsAndStonesPayTheirMeans) {
    stage("[{CoinManager: {}}]");
    const std::pair<int, double> means[] = {{1, 1.7}, {2, 2.67}, {3, 3.27}, {4, 3}, {5, 3.67}, {6, 1.7}};
    for (const auto& row : means) {
        EXPECT_NEAR(mean_of([&](CoinManager& purse) { purse.drop_for_kill(row.first); }), row.second, 0.04);
    }
    EXPECT_NEAR(mean_of(&CoinManager::ADDCoinMagicStone), 3.0 / 7, 0.03);
    EXPECT_NEAR(mean_of(&CoinManager::ADDCoinMs), 2.0 / 3, 0.03);
}

TEST_F(Currency, ACoinIsTakenOnceAndAddsToWhatOthersWrote) {
    stage_level("{use: coin, at: [5, 0]}");
    // Written after the level is staged: a total remembered from the start would miss these 40 and
    // not reach 40 + 1 = 41.
    save().set(keys::coin, 40);
    move_player(5);
    move_player(1);
    move_player(5);
    EXPECT_EQ(coins(), 41);
    EXPECT_EQ(scene().find<Collisionoff>(), nullptr);
    EXPECT_EQ(text_of("CoinCounter/Amount"), "41");
}

TEST_F(Currency, OnlyTheFirstFiveGuardiansYieldAKey) {
    stage_level("", "w6");
    the<CoinManager>().ADDCoinGUARDIAN();
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(save().get(keys::guardian_kills), 0);
    EXPECT_EQ(scene().root().find_below("world_key"), nullptr);

    stage_level("", "w3");
    the<CoinManager>().ADDCoinGUARDIAN();
    EXPECT_EQ(coins(), 40);
    for (const IntKey& key : {keys::world_keys(3), keys::world_guardian_kills(3), keys::guardian_kills}) {
        EXPECT_EQ(save().get(key), 1) << key.name();
    }
    EXPECT_NE(scene().root().find_below("world_key"), nullptr);
}

TEST_F(Currency, ThePopUpShowsTheTotalOfCoinsOrGemsOnly) {
    stage_level();
    save().set(keys::gem, 7);
    the<CoinManager>().AddcoinEvil();
    const Text& total = *object("CoinPopUp").get_in_children<Text>();
    EXPECT_EQ(total.text, "50");
    // The second grant comes at 0.9 s and the check at 1.4 s, so a hiding timed from the first
    // grant and due in between would fail it.
    run(0.9);
    the<CoinManager>().ADDCoinMohit();
    run(0.5);
    EXPECT_TRUE(object("CoinPopUp").active()) << "a second grant shows for as long as the first";
    EXPECT_EQ(total.text, "51");
    for (const char* model : {"g", "w"}) {
        run(1.5);
        EXPECT_FALSE(object("CoinPopUp").active());
        the<materialshower>().materialmodel = model;
        the<materialshower>().NOTIF();
        EXPECT_TRUE(object("CoinPopUp").active());
        EXPECT_EQ(total.text, "7");
    }
}

}  // namespace
}  // namespace razmgah
