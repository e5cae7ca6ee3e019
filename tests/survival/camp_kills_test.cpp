// The survival run's foes, counted for the camp buildings' kill challenges that have been shown: the run is the
// forest, where every challenge counts.

#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "shell/keys/camp.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The counts live in the save, which outlives a stage, so each test decides what the next kill
// starts from.
class CampKills : public Stage {
protected:
    // Every challenge of both buildings shown.
    void SetUp() override {
        // A non-empty value marks a challenge as shown; the last test hides two again with an
        // empty one.
        for (int level = 1; level <= 7; ++level) {
            save().set(keys::hunter_challenge_shown(level), "a");
            save().set(keys::magic_challenge_shown(level), "a");
        }
    }
    // Builds a fresh stage with one counter and one foe, so any rise in the counts comes from a
    // single death.
    void kill(const std::string& foe) {
        stage("[{name: Counter, camp_challenge_counter: {forest: t}}, {name: Foe, use: " + foe + "}]");
        run_frames(1);
        // The two kinds of foe are killed through different classes: a null here means the
        // template made an ENEMYARROWMAN.
        if (auto* melee = object("Foe").get<EnemyBase>()) {
            melee->Die();
        } else {
            get<ENEMYARROWMAN>("Foe").Die();
        }
        run_frames(1);
    }
    std::vector<int> hunter() const { return counts(keys::hunter_challenge_kills); }
    std::vector<int> magic() const { return counts(keys::magic_challenge_kills); }
    // Takes the function that makes the key, so both buildings share the loop; index 0 holds level
    // 1.
    std::vector<int> counts(IntKey (*key)(int)) const {
        std::vector<int> found;
        for (int level = 1; level <= 7; ++level) found.push_back(save().get(key(level)));
        return found;
    }
};

TEST_F(CampKills, EachKillRaisesTheChallengesThatNameIt) {
    struct Case {
        std::string foe;
        std::vector<int> hunter, magic;
    };
    const Case cases[] = {
        {"sv_shield_spear", {1, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1}},
        {"sv_bomber", {0, 1, 0, 0, 0, 1, 1}, {0, 1, 0, 0, 1, 1, 1}},
        {"sv_gunner", {0, 0, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 1, 0, 1}},
        {"sv_archer", {0, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 0, 1}},
        {"sv_brute", {0, 0, 0, 0, 1, 1, 1}, {1, 0, 0, 0, 1, 1, 1}},
        {"sv_sorcerer", {0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 1, 0, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.foe);
        // Without this reset the bomber would find the 1 that the shield spear left in the first
        // hunter challenge.
        for (int level = 1; level <= 7; ++level) {
            save().set(keys::hunter_challenge_kills(level), 0);
            save().set(keys::magic_challenge_kills(level), 0);
        }
        kill(each.foe);
        EXPECT_EQ(hunter(), each.hunter);
        EXPECT_EQ(magic(), each.magic);
    }
}

// The same foe gives {1, 0, 0, 0, 0, 1, 1} to the hunter and ends the magic row in 1 when all are
// shown; here only the hidden first and seventh drop to 0.
TEST_F(CampKills, AChallengeNotYetShownCountsNothing) {
    save().set(keys::hunter_challenge_shown(1), "");
    save().set(keys::magic_challenge_shown(7), "");
    kill("sv_shield_spear");
    EXPECT_EQ(hunter(), (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(magic(), (std::vector<int>{0, 0, 0, 0, 1, 1, 0}));
}

}  // namespace
}  // namespace razmgah
