/*
 * Follows a hero's health from hit to death through the figure, the bar, the save's count of
 * deaths and the hero's layer. Most tests call takedamage() directly, which makes the arithmetic
 * exact and needs no enemy. takedamagemohit() is the second way to be hurt, and a rage that
 * absorbs the first does not stop it.
 */
#include "heroes/buttons.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

class HeroHealth : public HeroStage {
protected:
    const std::string& health_text() const { return text_of("HealthText"); }
};

// From 120, a hit of 96 leaves 24. Regeneration shows 24.5 after one second and 25 after six, and
// the bar must then stand at 25/120.
TEST_F(HeroHealth, TheBarAndTheTextFollowHitsRegenerationAndHeals) {
    learn(4, {1, 4, 10});
    stage_hero(4);
    hero().takedamage(96);
    run(1);
    EXPECT_EQ(health_text(), "24.5");
    run(5);
    EXPECT_EQ(health_text(), "25");
    EXPECT_FLOAT_EQ(get<Image>("HealthBar").fill_amount, 25.0F / 120);

    hero().HealOnLevelUp();
    run_frames(1);
    EXPECT_EQ(health_text(), "120");
    EXPECT_EQ(get<Image>("HealthBar").fill_amount, 1);
}

TEST_F(HeroHealth, DiesOnceAndThenLiesStillOnTheGround) {
    stage_hero(4);
    // Of 100 health 0.4 is left: the text already reads 0, but the hero lives and no death is
    // counted.
    hero().takedamage(99.6F);
    EXPECT_EQ(health_text(), "0");
    EXPECT_EQ(save().get(keys::deaths), 0);

    tap("Light");
    // The first hit kills; the second, by the other path, must not count another death.
    hero().takedamage(1);
    hero().takedamagemohit(1);
    run(2);
    EXPECT_EQ(save().get(keys::deaths), 1);
    EXPECT_EQ(hero().object().tag(), "dead");
    EXPECT_EQ(hero().runspeed, 0);
    EXPECT_NEAR(place().y, 0, 0.05);
}

// The hit of 10 would kill at 3 health, but it leaves 8 instead. The next hit of 8 is then final.
TEST_F(HeroHealth, SiminComesBackOnce) {
    stage_hero(8);
    hero().health = 3;
    hero().takedamage(10);
    EXPECT_EQ(hero().health, 8);
    EXPECT_EQ(save().get(keys::deaths), 0);
    hero().takedamage(8);
    EXPECT_EQ(save().get(keys::deaths), 1);
}

// Thirty hits of 1 would leave 70, so the 75 contains one heal of 5. Likewise 15 kills give
// nothing, and 55 in all give 10 just once.
TEST_F(HeroHealth, TheCountingStonesHealOnce) {
    equip(14);
    stage_hero(4);
    for (int hit = 0; hit < 10; ++hit) hero().takedamage(1);
    EXPECT_EQ(hero().health, 90);
    for (int hit = 0; hit < 20; ++hit) hero().takedamage(1);
    EXPECT_EQ(hero().health, 75);

    for (int kill = 0; kill < 15; ++kill) hero().MShealEN();
    EXPECT_EQ(hero().health, 75);
    for (int kill = 0; kill < 40; ++kill) hero().MShealEN();
    EXPECT_EQ(hero().health, 85);
}

TEST_F(HeroHealth, TheSkilledRageAbsorbsBlowsButNotPoison) {
    save().set(keys::rage_skill(11), true);
    stage_hero(2);
    hero().RAGEON();
    hero().takedamage(30);
    hero().takedamagemohit(5);
    EXPECT_EQ(hero().health, hero().starthealth - 5);
}

// With the two learned nodes the shield takes 16 blocks, and the next one breaks it. While it is
// held, a jump is not counted and the run speed is 0. The button stays away for 6 s after the
// break and is back after 7.1 s.
TEST_F(HeroHealth, TheShieldHoldsUntilItsBlocksAreSpentAndComesBackWhole) {
    learn(4, {5, 16});
    stage_hero(4);
    tap("Light");
    hold("Ability");
    run(3);
    tap("Jump", 2);
    EXPECT_EQ(save().get(keys::jumps), 0);
    EXPECT_EQ(hero().runspeed, 0);

    for (int block = 0; block < 16; ++block) the<shield>().Shield_DMG();
    EXPECT_EQ(hero().object().layer, layers::shielded);
    the<shield>().Shield_DMG();
    EXPECT_EQ(hero().object().layer, layers::hero);
    EXPECT_EQ(hero().health, 102);
    run(6);
    EXPECT_FALSE(touch_point("Ability"));
    run(1.1);
    EXPECT_TRUE(touch_point("Ability"));
    EXPECT_EQ(the<shield>().a, 17);
}

}  // namespace
}  // namespace razmgah
