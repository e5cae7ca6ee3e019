/*
 * Puts stones into the slots of the stones page and checks limits, duplicates, removal and
 * unlocking. Slots and equipped flags are both in the save, and the panel keeps them in step, so a
 * test reads either.
 */
#include "roster/magic_stones.hpp"

#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;

class Stones : public Stage {
protected:
    magicstone& open_at_level(int level) {
        save().set(keys::player_level, level);
        for (int slot = 1; slot <= stone_slot_count; ++slot) save().set(keys::stone_slot(slot), keys::empty_stone_slot);
        return *spawn("stones_page").get<magicstone>();
    }
};

TEST_F(Stones, ASlotOpensEveryTwentyLevels) {
    for (const auto& [level, slots] : {std::pair{19, 0}, {20, 1}, {99, 4}, {100, 5}}) {
        magicstone& panel = open_at_level(level);
        // Six stones for at most five slots, so the last is refused at any level and the notice
        // shows.
        for (int stone = 0; stone < 6; ++stone) panel.equip(stone);
        EXPECT_EQ(std::ranges::count(panel.held, keys::empty_stone_slot), stone_slot_count - slots) << level;
        EXPECT_TRUE(panel.FULLORLOCK->active());
        // open_at_level() empties the slots but not the equipped flags, so they are cleared here
        // for the next round.
        panel.ClearAll();
    }
}

TEST_F(Stones, FillTheFirstFreeSlotOnceAndComeOutAgain) {
    magicstone& panel = open_at_level(100);
    for (const int stone : {10, 11, 11, 23}) panel.equip(stone);
    // An empty slot holds 11, so stones from 11 up are stored one higher: 11 as 12 and 23 as 24.
    // The repeated 11 takes no slot.
    EXPECT_THAT(panel.held, ElementsAre(10, 12, 24, 11, 11));

    panel.take_out(11);
    // Stone 5 is not in a slot, so this changes nothing.
    panel.take_out(5);
    panel.equip(0);
    EXPECT_THAT(panel.held, ElementsAre(10, 0, 24, 11, 11));
    EXPECT_FALSE(save().get(keys::stone_equipped(11)));
    EXPECT_TRUE(save().get(keys::stone_equipped(23)));

    panel.ClearAll();
    EXPECT_THAT(panel.held, testing::Each(11));
    EXPECT_FALSE(save().get(keys::stone_equipped(23)));
}

TEST_F(Stones, AreUnlockedByTreesAndCrystals) {
    for (const FlagKey& key : {keys::hero_tree_complete(10), keys::crystal_owned(0), keys::crystal_owned(9),
                               keys::hero_tree_complete(11), keys::hero_tree_complete(13)}) {
        save().set(key, true);
    }
    const magicstone& panel = open_at_level(1);
    std::vector<int> open;
    for (int stone = 0; stone < stone_count; ++stone) {
        if (!panel.mgslock[stone]->active()) open.push_back(stone);
    }
    // Tree 10 opens stone 10, crystals 0 and 9 open 11 and 20, and trees 11 and 13 open 21 and 23.
    EXPECT_THAT(open, ElementsAre(10, 11, 20, 21, 23));
}

}  // namespace
}  // namespace razmgah
