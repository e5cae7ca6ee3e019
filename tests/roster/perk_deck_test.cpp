/*
 * Deals many hands of perks for each world and checks that the cards in a hand differ and that the
 * whole range turns up.
 */
#include <set>

#include "roster/perk_deck.hpp"
#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Perks = Stage;

TEST_F(Perks, TheDeckDealsDifferentCardsThatSuitTheWorld) {
    for (const auto& [world, last_bonus] : {std::pair{"w1", 109}, {"w2", 111}, {"w3", 109}}) {
        std::set<int> picked;
        for (int deal = 0; deal < 100; ++deal) {
            stage(std::string("- Perk_Deck: {WORLD: ") + world + "}");
            std::set<int> hand;
            for (int card = 0; card < Perk_Deck::card_count; ++card) {
                the<Perk_Deck>().pick(card);
                hand.insert(save().get(keys::perk));
            }
            EXPECT_EQ(hand.size(), 4U);
            picked.merge(hand);
        }
        EXPECT_EQ(*picked.rbegin(), last_bonus);
        // Eleven cards plus those from 100 to the last bonus: 21 for w1 and w3, 23 for w2.
        EXPECT_EQ(std::ssize(picked), 11 + last_bonus - 99);
    }
}

}  // namespace
}  // namespace razmgah
