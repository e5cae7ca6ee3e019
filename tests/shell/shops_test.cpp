/*
 * Checks that purchases stop when the coins run out, first through a small store of its own and
 * then through the food stall's buttons.
 */
#include "shell/shops.hpp"

#include "platform/audio/audio_source.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

// Gives the tests a public way to StoreMain's purchase, at a fixed price of 200 and counted under
// gear_bought.
struct HatShop : StoreMain {
    static void describe(Schema<HatShop>& schema) { describe_store(schema); }
    bool buy() { return purchase(200, keys::gear_bought); }
};

using Shops = HeroStage;

TEST_F(Shops, TwoPurchasesInOneFrameCannotOverdrawTheCoins) {
    // The type must be registered before the stage names it.
    registry.add<HatShop>("HatShop");
    save().set(keys::coin, 200);
    stage("[{HatShop: {error: Refused, succes: Sold}}, {name: Refused, active: false}, {name: Sold, active: false}]");
    run_frames(1);

    EXPECT_TRUE(the<HatShop>().buy());
    EXPECT_TRUE(object("Sold").active());
    // No frame passes between the two purchases, so the second must already see 0 coins. Its
    // refusal also hides the Sold panel of the first.
    EXPECT_FALSE(the<HatShop>().buy());
    EXPECT_FALSE(object("Sold").active());
    EXPECT_TRUE(object("Refused").active());
    EXPECT_EQ(save().get(keys::coin), 0);
    EXPECT_EQ(save().get(keys::gear_bought), 1);
}

TEST_F(Shops, TheStallServesWhileTheCoinsLast) {
    save().set(keys::coin, 30);
    stage_hero(4, "{use: food_stall}");
    hero().takedamagemohit(40);
    for (const char* button : {"FoodButton", "Buy1", "Buy4", "Buy2", "Buy1"}) tap(button);
    EXPECT_EQ(save().get(keys::coin), 0);
    EXPECT_EQ(hero().starthealth, 150);
    EXPECT_EQ(hero().health, 110);
    // The open stall holds time still until Close is tapped.
    EXPECT_EQ(clock().time_scale, 0);
    tap("Close");
    EXPECT_EQ(clock().time_scale, 1);
}

}  // namespace
}  // namespace razmgah
