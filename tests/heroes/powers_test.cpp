/*
 * Checks when and how often skills and perks change a hero's figures, on a small stage with a
 * player and the components that apply the bonuses. The level is entered with plain numbers such
 * as 10 and 20, so each gain can be read off directly. Bonuses arrive a second late, which is why
 * the tests look shortly before and shortly after that moment.
 */
#include "heroes/powers.hpp"

#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "progression/hero_skill.hpp"
#include "roster/perk_deck.hpp"
#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Powers : public Stage {
protected:
    // The hero and the empty perk are saved before the stage is built, so each entry starts from
    // the same state. The returned reference belongs to the current stage and must not be used
    // after the next call.
    Hero_Combat& enter_level(int hero) {
        save().set(keys::hero, hero);
        save().set(keys::perk, keys::no_perk);
        stage(R"(
- tag: Player
  Hero_Movement: {starthealth: 100}
  Hero_Combat: {lightdmg: 10, heavydmg: 20, attackrate: 0.5, attackrateheavy: 1}
- {Power: {}, Perk_power: {}, Perk_Deck: {}, Hero_Skill: {}}
)");
        return the<Hero_Combat>();
    }
};

TEST_F(Powers, AWholeTreeIsAddedAfterASecond) {
    // Every hero, from light 10, heavy 20, spear 45 and cool-downs of 0.5 and 1 s; spears gain by abilities too.
    const std::tuple<int, int, int, int, float, float> cases[] = {
        {0, 14, 24, 45, 0.47F, 0.97F}, {1, 14, 24, 45, 0.47F, 0.97F},  {2, 14, 24, 45, 0.47F, 0.97F},
        {3, 14, 24, 54, 0.47F, 0.97F}, {4, 14, 24, 45, 0.47F, 0.97F},  {5, 14, 24, 45, 0.48F, 0.98F},
        {6, 14, 20, 45, 0.5F, 0.7F},   {7, 14, 22, 47, 0.47F, 0.97F},  {8, 10, 23, 45, 0.5F, 1},
        {9, 14, 24, 45, 0.47F, 0.97F}, {10, 14, 24, 45, 0.47F, 0.97F}, {11, 14, 24, 45, 0.47F, 0.97F},
        {12, 16, 26, 45, 0.5F, 1},     {13, 14, 22, 37, 0.48F, 0.98F},
    };
    for (const auto& [hero, light, heavy, spear, light_rate, heavy_rate] : cases) {
        SCOPED_TRACE(hero);
        for (int node = 0; node < 20; ++node) save().set(keys::hero_skill(hero, node), true);
        const Hero_Combat& combat = enter_level(hero);
        run(0.9);
        // At 0.9 s nothing may have changed yet; at 1.1 s the whole tree counts.
        EXPECT_EQ(combat.lightdmg, 10);
        run(0.2);
        EXPECT_EQ(std::tie(combat.lightdmg, combat.heavydmg, combat.speardmg), std::tie(light, heavy, spear));
        // The rates are sums of small fractions, which floats do not hold exactly, hence the
        // tolerance.
        EXPECT_NEAR(combat.attackrate, light_rate, 1e-4);
        EXPECT_NEAR(combat.attackrateheavy, heavy_rate, 1e-4);
    }
}

// Node 0 counts from the start, and two more are bought later. The expected 14 is already what
// hero 0's whole tree gives, so adding any light bonus a second time would overshoot it.
TEST_F(Powers, ANodeBoughtInTheLevelAddsOnlyItself) {
    save().set(keys::hero_skill(0, 0), true);
    save().set(keys::skill_points, 2);
    const Hero_Combat& combat = enter_level(0);
    run(1.1);
    the<Hero_Skill>().buy(0, "6");
    the<Hero_Skill>().buy(0, "1");
    run(1.1);
    EXPECT_EQ(combat.lightdmg, 14);
}

TEST_F(Powers, APerkIsAppliedOnceASecondAfterThePick) {
    for (const auto& [perk, health, light, heavy] : {std::tuple{2, 175, 10, 20}, {7, 100, 20, 30}, {10, 85, 10, 20}}) {
        const Hero_Combat& combat = enter_level(4);
        run(1.1);
        // Overwrites the first card dealt, so that the pick gives the perk under test.
        the<Perk_Deck>().dealt[0] = perk;
        the<Perk_Deck>().pick(0);
        the<Perk_power>().START_ALL();
        run(0.9);
        EXPECT_EQ(the<Perk_power>().a, 1);
        run(0.2);
        EXPECT_EQ(the<Hero_Movement>().health, health);
        // The perk moves the limit along with the health: 175 of 175, or 85 of 85 for the perk
        // that takes some away.
        EXPECT_EQ(the<Hero_Movement>().starthealth, health);
        EXPECT_EQ(std::tie(combat.lightdmg, combat.heavydmg), std::tie(light, heavy));
    }
}

}  // namespace
}  // namespace razmgah
