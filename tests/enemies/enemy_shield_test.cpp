// An enemy's shield under shots: arrows of the fighter's bow stick in it and are counted, other shots ring on it only
// where the shield says so.

#include "enemies/enemy_shield.hpp"
#include "platform/audio/audio_source.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class EnemyShield : public Stage {
protected:
    enshield& stage_shield(std::string_view dlc, bool bow) {
        save().set(keys::carries_bow, bow);
        stage(R"(
- name: Shield
  enshield: {shield: Ring, shieldsnd: [hero/shield_block], first_arrows: [A1, A2], second_arrows: [B1, B2]}
  children:
    - {name: Ring, AudioSource: {clip: hero/shield_block}}
    - {name: A1, active: false}
    - {name: A2, active: false}
    - {name: B1, active: false}
    - {name: B2, active: false}
)");
        auto& shield = the<enshield>();
        shield.dlc = dlc;
        return shield;
    }
    int stuck(std::initializer_list<std::string_view> names) const {
        int shown = 0;
        for (std::string_view name : names) shown += object(name).active_self() ? 1 : 0;
        return shown;
    }
};

// Hits on a shield with two stuck arrows a set: with the bow each hit counts, rings and shows one more arrow in each
// set until the sets are full; without it nothing happens at all; a shield that rings for every shot shows and counts
// nothing.
TEST_F(EnemyShield, WhatAHitShowsCountsAndSoundsByTheBowAndTheShield) {
    const struct {
        std::string_view dlc;
        bool bow;
        int hits, counted, stuck_a_set;
        bool rings;
    } cases[] = {
        {"f", true, 1, 1, 1, true}, {"f", true, 3, 3, 2, true},  {"f", false, 3, 0, 0, false},
        {"t", true, 3, 0, 0, true}, {"t", false, 3, 0, 0, true}, {"x", true, 3, 0, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.dlc << (each.bow ? " with a bow, " : " without a bow, ") << each.hits);
        save().set(keys::shield_hits, 0);
        auto& shield = stage_shield(each.dlc, each.bow);
        for (int hit = 0; hit < each.hits; ++hit) shield.BLhit();
        EXPECT_EQ(save().get(keys::shield_hits), each.counted);
        EXPECT_EQ(stuck({"A1", "A2"}), each.stuck_a_set);
        EXPECT_EQ(stuck({"B1", "B2"}), each.stuck_a_set);
        EXPECT_EQ(get<AudioSource>("Ring").is_playing(), each.rings);
    }
}

}  // namespace
}  // namespace razmgah
