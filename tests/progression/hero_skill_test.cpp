/*
 * Checks how the heroes' skill screen spends points, lifts locks, marks finished trees and turns
 * pages. The fixture writes the hero and the points to the save before it spawns the page, and the
 * tests then buy nodes by hero number and node name. Results are read both from the save and from
 * the screen's own objects, since a purchase has to change the two together.
 */
#include "progression/hero_skill.hpp"

#include "progression/skill_trees.hpp"
#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class HeroSkills : public Stage {
protected:
    Hero_Skill& open(int hero, int points) {
        save().set(keys::hero, hero);
        save().set(keys::skill_points, points);
        return *spawn("level_skills_page").get<Hero_Skill>();
    }
};

TEST_F(HeroSkills, OnePointBuysOneNodeEvenWithinAFrame) {
    Hero_Skill& screen = open(2, 1);
    run_frames(1);
    // The first two names must cost nothing. Node 4 then takes the only point, and node 5 must
    // find none left although no frame has passed in between.
    for (const char* node : {"18", "x", "4", "5"}) screen.buy(2, node);

    EXPECT_TRUE(save().get(keys::hero_skill(2, 4)));
    EXPECT_FALSE(save().get(keys::hero_skill(2, 5)));
    EXPECT_EQ(save().get(keys::skill_points), 0);
    EXPECT_EQ(save().get(keys::skills_bought), 1);
    EXPECT_TRUE(screen.bought_markers[2][4]->active_self());
    EXPECT_TRUE(screen.error->active());
    EXPECT_FALSE(screen.succes->active());
}

TEST_F(HeroSkills, ANodeLiftsTheLockOfItsSuccessorOnly) {
    Hero_Skill& screen = open(0, 100);
    constexpr int none = -1;
    // Each case gives the hero, the node bought and the index of the lock that goes, which need
    // not equal the node: for hero 3, node 13 lifts lock 12.
    const std::tuple<int, const char*, int> cases[] = {
        {2, "4", 4}, {3, "13", 12}, {3, "12", none}, {5, "15", 16}, {6, "17", 15}, {7, "16", none}, {0, "12", none},
    };
    for (const auto& [hero, node, lifted] : cases) {
        const auto is_up = [](const SceneObject* lock) { return lock->active_self(); };
        const auto locks_before = std::ranges::count_if(screen.locks[hero], is_up);
        screen.buy(hero, node);
        // The right side is a bool that compares as 1 or 0, so a second lock lifted by mistake
        // fails too.
        EXPECT_EQ(locks_before - std::ranges::count_if(screen.locks[hero], is_up), lifted != none) << hero;
        EXPECT_TRUE(lifted == none || !is_up(screen.locks[hero][lifted])) << hero;
    }
}

TEST_F(HeroSkills, ATreeIsCompleteOnceItsFinalTierIsSeenLearned) {
    Hero_Skill& screen = open(0, 100);
    const std::pair<int, std::vector<int>> final_tiers[] = {
        {0, {12, 13, 14}}, {3, {12, 14, 15}}, {5, {16, 18, 19, 17, 15}}, {8, {15, 16, 17}}};
    for (const auto& [hero, nodes] : final_tiers) {
        screen.Menuskill(hero);
        for (const int node : nodes) {
            // Checked before each purchase, so the flag may appear only after the last node of the
            // list.
            EXPECT_FALSE(save().get(keys::hero_tree_complete(hero))) << hero;
            screen.buy(hero, std::to_string(node));
        }
        EXPECT_TRUE(save().get(keys::hero_tree_complete(hero))) << hero;
        EXPECT_TRUE(screen.badges[hero]->active());
    }

    // Hero 8's tree is still the one selected, so these purchases leave hero 1's tree unmarked
    // until it is selected and ONStart looks again.
    for (const char* node : {"12", "13", "14"}) screen.buy(1, node);
    EXPECT_FALSE(save().get(keys::hero_tree_complete(1)));
    screen.Menuskill(1);
    screen.ONStart();
    EXPECT_TRUE(save().get(keys::hero_tree_complete(1)));
}

TEST_F(HeroSkills, APageThatATreeLacksChangesNothingThere) {
    Hero_Skill& screen = open(0, 0);
    for (const int page : {16, -1}) {
        screen.changeint(page);
        screen.PanelSACTIVE();
    }
    // A tree of 17 or more pages stays on page 16, as -1 moves nothing. A tree of 16 ends at index
    // 15 and so keeps page 0.
    for (int hero = 0; hero < hero_count; ++hero) {
        const int count = skill_node_counts[hero];
        ASSERT_EQ(std::ssize(screen.pages[hero]), count);
        for (int node = 0; node < count; ++node) {
            EXPECT_EQ(screen.pages[hero][node]->active_self(), node == (count > 16 ? 16 : 0));
        }
    }
}

}  // namespace
}  // namespace razmgah
