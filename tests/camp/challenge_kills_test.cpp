// An enemy's death counts towards the camp's challenges only where the scene holds their counter.

#include "camp/challenge_kills.hpp"
#include "enemies/arena.hpp"
#include "shell/keys/camp.hpp"

namespace razmgah {
namespace {

class ChallengeDeaths : public Arena {};

TEST_F(ChallengeDeaths, CountOnlyWhereTheSceneHoldsTheCounter) {
    for (const bool counted : {false, true}) {
        save() = SaveStore();
        save().set(keys::hunter_challenge_shown(1), "a");  // shield-bearers
        save().set(keys::hunter_challenge_shown(7), "a");  // any enemy
        arena(counted ? "- {name: Counter, camp_challenge_counter: {forest: t}}" : "");
        EnemyBase& soldier = add("soldier", {15, 0});
        ASSERT_EQ(soldier.shield, "t");
        soldier.Die();
        run(3);
        EXPECT_EQ(save().get(keys::hunter_challenge_kills(1)), counted ? 1 : 0);
        EXPECT_EQ(save().get(keys::hunter_challenge_kills(7)), counted ? 1 : 0);
        EXPECT_EQ(save().get(keys::hunter_challenge_kills(2)), 0);
    }
}

}  // namespace
}  // namespace razmgah
