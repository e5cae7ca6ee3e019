/*
 * Buys chests on a staged chest page and checks the price taken, the prize given and what the save
 * holds afterwards. The helpers fill or read the collection, titles and crystals in the save,
 * which outlives the scene, so a test can prepare ownership before open_screen() builds the page.
 * Prizes fall into random chests, which draw among things not yet owned, and fixed chests, which
 * follow thirty steps. Refunds and coin prizes arrive after a delay, so those tests also run time
 * forward and restart the game.
 */
#include "rewards/chests.hpp"

#include <fmt/core.h>

#include "platform/clock/random.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Chests : public Stage {
protected:
    // Builds a new page and lets one frame pass. The reference belongs to that page, so take a new
    // one after each call.
    CHEST_MNG& open_screen() {
        stage("[{use: chests_page}]");
        run_frames(1);
        return the<CHEST_MNG>();
    }
    void buy(std::string_view type, int times) {
        for (int i = 0; i < times; ++i) the<CHEST_MNG>().Gold_Chest(type);
    }
    void own_titles(int first, int last) {
        for (int title = first; title <= last; ++title) save().set(keys::title_unlocked(title), true);
    }
    // Fills counters to their caps, along with the ten crystals and the titles, leaving random
    // chests nothing new to give.
    void own_everything() {
        for (const Prize prize : drops::collection) save().set(counter_of(prize), cap_of(prize));
        for (int crystal = 0; crystal < 10; ++crystal) save().set(keys::crystal_owned(crystal), true);
        own_titles(1, title_count);
    }
    std::vector<int> owned_titles() {
        std::vector<int> titles;
        for (int title = 1; title <= title_count; ++title) {
            if (save().get(keys::title_unlocked(title))) titles.push_back(title);
        }
        return titles;
    }
    std::vector<int> collection() {
        std::vector<int> counts;
        for (const Prize prize : drops::collection) counts.push_back(save().get(counter_of(prize)));
        return counts;
    }

    std::string picture() { return get<Image>("PrizePicture").sprite->name; }
    int gems() { return save().get(keys::gem); }
};

using testing::ElementsAre;

TEST_F(Chests, EachOfferTakesItsPriceAndRefusesOneLess) {
    const std::tuple<std::string, IntKey, int> offers[] = {
        {"gold", keys::coin, 250},    {"gem", keys::gem, 25},    {"goldAL", keys::coin, 500}, {"gemAL", keys::gem, 50},
        {"goldMG", keys::coin, 1500}, {"gemMG", keys::gem, 100}, {"goldH", keys::coin, 1750}, {"gemH", keys::gem, 100}};
    for (const auto& [type, currency, price] : offers) {
        SCOPED_TRACE(type);
        open_screen();
        save().set(currency, price - 1);
        buy(type, 1);
        EXPECT_FALSE(object("Opening").active());
        // add() returns the new balance, so this both supplies the missing unit and proves that
        // the refusal took nothing.
        EXPECT_EQ(save().add(currency), price);
        // An unknown type with enough money must be refused without charge; the last check would
        // otherwise not end at 0.
        buy(type + "X", 1);
        EXPECT_FALSE(object("Opening").active());
        buy(type, 1);
        EXPECT_TRUE(object("Reward").active());
        EXPECT_EQ(save().get(currency), 0);
    }
}

TEST_F(Chests, EveryButtonTakesThePriceThatItShows) {
    open_screen();
    for (const ChestOffer& offer : chest_offers) {
        for (const IntKey& currency : {keys::coin, keys::gem}) {
            auto& button = get<Button>(fmt::format("{}_for_{}s", offer.chest, currency.name()));
            // Funds the purchase with exactly the number printed on the button, so a label that
            // differs from the charged price leaves a remainder or blocks the sale.
            save().set(currency, std::stoi(button.object().get_in_children<Text>()->text));
            button.on_click.fire();
            EXPECT_EQ(save().get(currency), 0) << offer.chest;
        }
    }
}

TEST_F(Chests, RandomChestsGiveOneNewThingEachUntilTheyAreEmpty) {
    save().set(keys::gem, 100'000);
    CHEST_MNG& chests = open_screen();
    // One purchase for each thing the chest holds: 10 and 15 of the first two prizes, 10 of each
    // of eight more, and 5 titles, 110 in all. The exact counts hold whatever the order of the
    // draws, because nothing is given twice.
    buy("gem", 10 + 15 + 8 * 10 + 5);
    EXPECT_THAT(collection(), ElementsAre(10, 15, 0, 0, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0));
    EXPECT_THAT(owned_titles(), ElementsAre(1, 2, 3, 4, 5));

    // 52 purchases: 20 and 25 of two prizes, titles 6 to 10 and the last two crystals. The next
    // purchase finds nothing.
    buy("gemAL", 20 + 25 + 5 + 2);
    EXPECT_THAT(collection(), ElementsAre(10, 15, 20, 25, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0));
    EXPECT_EQ(owned_titles().back(), 10);
    EXPECT_TRUE(save().get(keys::crystal_owned(8)) && save().get(keys::crystal_owned(9)));
    buy("gemAL", 1);
    EXPECT_EQ(text_of("PrizeMessage"), "آیتمی پیدا نشد");

    // The empty diamond chest has not spoilt the gold chest.
    save().set(keys::banner_pieces(3), 9);
    buy("gem", 1);
    EXPECT_EQ(text_of("PrizeMessage"), "یک تکه بنر تک شاخ دریافت کردید");
    EXPECT_EQ(picture(), "rewards/banners/piece_3");

    save().set(keys::hero_orbs(4), 5);
    get<Button>("ShowCollection").on_click.fire();
    run_frames(1);
    // Bar 3 belongs to hero_orbs(4), whose goal is 25, so 5 orbs fill 5 / 25 = 0.2 of it.
    EXPECT_FLOAT_EQ(chests.bars[3]->fill_amount, 0.2F);
    EXPECT_EQ(chests.bar_texts[3]->text, "5");
}

TEST_F(Chests, FixedChestsGiveTheirThirtyStepsAndThenRefuse) {
    save().set(keys::gem, 6100);
    open_screen();
    buy("gemH", 29);
    EXPECT_EQ(text_of("PrizeTitle"), "چابک");
    // The first of these two is step 30 and gives the orb; the second is refused, so the picture
    // stays.
    buy("gemH", 2);
    EXPECT_EQ(picture(), "rewards/prizes/orb_6");
    EXPECT_THAT(owned_titles(), ElementsAre(31, 32, 33, 34, 35));
    run_frames(1);
    EXPECT_TRUE(object("HistoryLocker").active());
    EXPECT_FALSE(object("MagicLocker").active());

    buy("gemMG", 31);
    EXPECT_THAT(collection(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 10, 15, 10));
    EXPECT_THAT(owned_titles(), ElementsAre(26, 27, 28, 29, 30, 31, 32, 33, 34, 35));
    // Sixty paid steps at 100 gems take 6000 of the 6100. The 100 left would buy one more, so the
    // refusals were not for lack of gems.
    EXPECT_EQ(gems(), 100);
}

TEST_F(Chests, AnEmptyChestIsRefundedInItsOwnCurrency) {
    own_everything();
    save().set(keys::coin, 750);
    save().set(keys::gem, 75);
    open_screen();
    for (const char* type : {"gold", "gem", "goldAL", "gemAL"}) buy(type, 1);
    // The balances are 250 + 500 coins and 25 + 50 gems, all spent at once. The refund is due
    // about three seconds later: absent at 2.9, there by 3.1.
    run(2.9);
    EXPECT_EQ(coins() + gems(), 0);
    run(0.2);
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(gems(), 75);
}

TEST_F(Chests, AQuestChestIsSpentOnlyOnSomethingNew) {
    own_everything();
    // A seed whose first pick is a crystal or a title, and whose second is the 125 coins.
    std::uint64_t seed = 0;
    // The second number is drawn only when the first is 17 or more, so the loop stops at a seed
    // whose first two draws are both as wanted.
    for (Random trial(seed); trial.range(0, 40) < 17 || trial.range(0, 40) != 12;) trial = Random(++seed);

    for (const int held : {0, 1, 2}) {
        SCOPED_TRACE(held);
        save().set(keys::quest_chests, held);
        CHEST_MNG& chests = open_screen();
        // Seeded after the page is built, so that Quest_Chest makes the first draws. With one
        // chest held the owned first pick gives nothing and the chest is kept; with two, the
        // second pick pays 125 coins and one chest is used. Coins carry over between rounds, so
        // the paying round comes last.
        engine.random() = Random(seed);
        chests.Quest_Chest();
        run(3);
        EXPECT_EQ(object("Opening").active(), held > 0);
        EXPECT_EQ(object("Reward").active(), held == 2);
        EXPECT_EQ(save().get(keys::quest_chests), std::min(held, 1));
        EXPECT_EQ(coins(), held == 2 ? 125 : 0);
    }
}

TEST_F(Chests, WhatWasDueWhenTheGameEndedIsPaidOnceAtTheNextStart) {
    own_everything();
    save().set(keys::first_run_done, 1);
    save().set(keys::coin, 0);
    save().set(keys::gem, 25);
    open_screen().Daily_Chest();
    const int won = std::stoi(text_of("PrizeCount"));
    buy("gem", 1);
    run(1);
    EXPECT_EQ(coins() + gems(), 0);

    // Copies the save while both the prize and the refund are still owed, then puts those values
    // back after clearing the scene, in case the clearing changed them. This imitates a game that
    // ended suddenly.
    const auto on_disk = save().values();
    scene().clear();
    for (const auto& [name, value] : on_disk) save().write(name, value);
    // The second start must find nothing left to pay, so the balances stay the same.
    for (int start = 0; start < 2; ++start) {
        load("boot");
        run(4);
        EXPECT_EQ(coins(), won);
        EXPECT_EQ(gems(), 25);
    }
}

}  // namespace
}  // namespace razmgah
