/*
 * Checks how kills fill the level bar and what a gained level brings. Level and progress live in
 * the save, so start_at writes them before it stages the level, and a test then acts on the
 * levelsystem it returns. A full bar turns into a level only as frames run, which is why the tests
 * run frames before they read the save.
 */
#include "progression/player_level.hpp"

#include "heroes/hero_movement.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/profile.hpp"
#include "support/services_stage.hpp"

namespace razmgah {
namespace {

class PlayerLevel : public ServicesStage {
protected:
    levelsystem& start_at(int start_level, float bar = 0) {
        save().set(keys::player_level, start_level);
        save().set(keys::level_progress, bar);
        stage_level();
        return the<levelsystem>();
    }
    int level() const { return save().get(keys::player_level); }
};

TEST_F(PlayerLevel, HigherLevelsTakeMoreKills) {
    // The pairs sit on both sides of a step: level 5 still takes 5 kills, level 6 takes 10.
    const std::pair<int, int> kills_needed[] = {{0, 5},    {5, 5},    {6, 10},    {20, 10},   {21, 20},  {36, 34},
                                                {100, 34}, {101, 51}, {201, 101}, {250, 101}, {251, 167}};
    for (const auto& [from, needed] : kills_needed) {
        levelsystem& system = start_at(from);
        int kills = 0;
        // The limit of 200 ends the loop if the level never rises; the longest real case takes
        // 167.
        for (; level() == from && kills < 200; ++kills) {
            system.levelupenemykill();
            run_frames(1);
        }
        EXPECT_EQ(kills, needed) << "from level " << from;
    }
}

TEST_F(PlayerLevel, AFullBarGivesOneLevelAndAPointUnlessPointsAreLocked) {
    // A bar at 2.5 still gives a single level, and the surplus is dropped, not carried over.
    levelsystem& system = start_at(14, 2.5F);
    run_frames(3);
    EXPECT_EQ(level(), 15);
    EXPECT_EQ(save().get(keys::level_progress), 0);
    EXPECT_EQ(text_of("LevelBadge/Level"), "15");
    EXPECT_EQ(system.levelfill->color.b, 1);
    EXPECT_NE(scene().find<levelshow>(), nullptr);

    system.levelup();
    run(3.1);
    EXPECT_EQ(level(), 16);
    // Two levels have been gained by now but just one point, so one of them came without. With the
    // levelshow gone, the next level adds its point.
    EXPECT_EQ(save().get(keys::skill_points), 1);
    EXPECT_EQ(scene().find<levelshow>(), nullptr);

    system.levelup();
    run_frames(1);
    EXPECT_EQ(save().get(keys::skill_points), 2);
}

TEST_F(PlayerLevel, ALevelHealsTheHero) {
    stage("[{levelsystem: {}}, {tag: Player, Hero_Movement: {}}]");
    Hero_Movement& hero = the<Hero_Movement>();
    hero.starthealth = 100;
    hero.health = 30;
    the<levelsystem>().levelup();
    run_frames(1);
    EXPECT_EQ(hero.health, 100);
}

TEST_F(PlayerLevel, TheTopLevelKeepsItsFullBar) {
    start_at(300, 1).levelupenemykill();
    run_frames(2);
    EXPECT_EQ(level(), 300);
    // A kill is worth 0.006 here, which fits the 167 kills above: 166 reach 0.996 and one more
    // reaches 1.002.
    EXPECT_FLOAT_EQ(save().get(keys::level_progress), 1.006F);

    // A level above the top, as a download or a code may write, stays where it is.
    start_at(301, 1).leveluphiddenitem();
    run_frames(2);
    EXPECT_EQ(level(), 301);
    EXPECT_EQ(save().get(keys::skill_points), 0);
}

}  // namespace
}  // namespace razmgah
