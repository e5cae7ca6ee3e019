// The fighter's melee classes and blows, and the enemies' blows and bolts that reach the fighter.
#include <fmt/core.h>

#include "enemies/melee_attack.hpp"
#include "enemies/melee_enemy.hpp"
#include "fighter/explosions.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The order matters: the swing test walks this list and its own list of weapons by the same index.
// A class flag left out here would also escape the clearing in arm and linger from one case to the
// next.
constexpr const char* class_flags[] = {"swordidle",  "bigidle",     "knifeidle",   "axeidle",
                                       "Mswordidle", "Mswordidle1", "Mswordidle2", "Mswordidle3"};

// Each arm builds the scene anew, so combat() and fighter() look their component up at every call.
// A reference taken before an arm belongs to the scene before it.
class Melee : public Stage {
protected:
    // A fighter that carries the class of `flag`, with only `nodes` learned, on a long floor with `others`.
    void arm(const char* flag, int weapon = 0, std::initializer_list<const char*> nodes = {},
             const std::string& others = "") {
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        for (const char* each : class_flags) save().set(FlagKey(each), false);
        // The save outlives a restaging, so nodes 1 to 22 of all three trees are cleared before
        // the listed ones are set. Without this a later case would keep the nodes of an earlier
        // one.
        for (int node = 1; node <= 22; ++node) {
            for (const FlagKey& key :
                 {keys::sword_skill(node), keys::hammer_skill(node), keys::magic_sword_skill(node)})
                save().set(key, false);
        }
        // An empty flag leaves every class off, which is how the last row of the class table gets
        // a fighter without a class.
        if (*flag) save().set(FlagKey(flag), true);
        save().set(keys::melee_weapon, weapon);
        for (const char* node : nodes) save().set(FlagKey(node), true);
        // The save is filled before the scene is built, so that whatever the fighter reads at its
        // start already belongs to this case. The text of `others` is joined straight after the
        // floor's entry and must therefore open with a comma.
        stage(R"([{use: fighter, at: [0, 0]},
                  {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [400, 2]}})" +
              others + "]");
        run(0.6);
        fighter().Setcanvas();
    }

    playercombat& combat() const { return the<playercombat>(); }
    playermovement& fighter() const { return the<playermovement>(); }

    // With these parts off, the harm and the motion that a test measures come from its own calls.
    // A test that needs the goblin to notice the fighter has to spawn one itself.
    EnemyBase& goblin(float x) {
        auto& enemy = *spawn("goblin", {x, 0}).get<EnemyBase>();
        enemy.angerrange = 0;  // it stands still, and strikes only when told
        enemy.object().get_in_children<enemycombatlvl>()->set_enabled(false);
        enemy.object().get_in_children<PL_FINDER>()->set_enabled(false);
        return enemy;
    }
};

TEST_F(Melee, EachClassSetsItsBlowsFromItsWeaponAndNodes) {
    struct Case {
        const char* flag;
        int weapon;
        std::initializer_list<const char*> nodes;
        int light, heavy;
        float range, light_rate, heavy_rate;
    };
    // Weapon and nodes add up on top of the class. Weapon 17 turns the plain sword's 25 and 40
    // into 26 and 42, and adds 0.1 of range for 0.08 off each rate. Learning skillpotk8 lifts the
    // big weapon from 29 and 50 to 31 and 52, and its range from 4.3 to 4.62, while the light rate
    // falls from 1.575 to 1.475.
    const Case cases[] = {
        {"swordidle", 0, {}, 25, 40, 3, 2, 1.25F},
        {"swordidle", 17, {}, 26, 42, 3.1F, 1.92F, 1.17F},
        {"swordidle", 1, {"skillsw4", "skillsw10", "skillsw2", "skillsw1"}, 33, 39, 3.25F, 2.155F, 1.33F},
        {"axeidle", 6, {"skillsw1", "skillsw3", "skillsw11"}, 32, 47, 2.75F, 1.65F, 1.125F},
        {"bigidle", 14, {"skillpotk2", "skillpotk6"}, 29, 50, 4.3F, 1.575F, 1},
        {"bigidle", 14, {"skillpotk2", "skillpotk6", "skillpotk8"}, 31, 52, 4.62F, 1.475F, 0.975F},
        {"knifeidle", 9, {"skillpotk11"}, 27, 38, 2.95F, 2.4F, 1.775F},
        {"knifeidle", 16, {"skillpotk1", "skillpotk3", "skillpotk5"}, 31, 44, 3.45F, 2.395F, 1.62F},
        {"Mswordidle", 18, {"skillms1", "skillms3", "skillms5", "skillms7", "skillms16"}, 34, 40, 3, 1.8F, 0.7F},
        {"Mswordidle1", 19, {"skillms7", "skillms8", "skillms10"}, 27, 54, 3.1F, 1.9F, 0.6F},
        {"Mswordidle2", 20, {"skillms16"}, 27, 40, 3.05F, 2.1F, 1.35F},
        {"Mswordidle3", 21, {"skillms20", "skillms22", "skillms17"}, 28, 0, 4.6F, 1.4F, 0.325F},
        // A weapon of another class gets no tweak; no class swings for nothing, with the creation's rates.
        {"axeidle", 1, {}, 28, 42, 2.8F, 1.7F, 1.1F},
        {"", 1, {}, 0, 0, 0.5F, 1.9F, 1.1F},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with weapon {}", each.flag, each.weapon));
        arm(each.flag, each.weapon, each.nodes);
        EXPECT_EQ(combat().lightdmg, each.light);
        EXPECT_EQ(combat().heavydmg, each.heavy);
        // Fractions such as 3.1 have no exact float, so ranges and rates are compared within a
        // tolerance, while the damages must match exactly.
        EXPECT_NEAR(combat().attackrange, each.range, 1e-4);
        EXPECT_NEAR(combat().attackrate, each.light_rate, 1e-4);
        EXPECT_NEAR(combat().attackrateheavy, each.heavy_rate, 1e-4);
        // The kick does not depend on class, weapon or nodes: it is the same in every row, even
        // without a class.
        EXPECT_EQ(combat().kickdamage, 1);
        EXPECT_EQ(combat().kickrate, 2);
    }
}

TEST_F(Melee, TheFirstFlagWinsAndTheSpearMovesItsPointAndHidesTheShield) {
    arm("swordidle");
    save().set(keys::carries_big_weapon, true);
    arm("swordidle", 0, {}, ", {name: Shield, tag: shieldUI}");
    EXPECT_EQ(combat().lightdmg, 25);
    EXPECT_NE(scene().find_tagged("shieldUI"), nullptr);

    // The same shield object is staged as for the sword, so its absence now comes from the class
    // and not from the setup.
    arm("Mswordidle3", 21, {}, ", {name: Shield, tag: shieldUI}");
    EXPECT_EQ(combat().attackpoint->position, (Vec2{6, 6.94F}));
    EXPECT_EQ(scene().find_tagged("shieldUI"), nullptr);
}

TEST_F(Melee, MagicSwordVolleysHoldThreeToFiveShots) {
    struct Case {
        std::initializer_list<const char*> nodes;
        int shots;
    };
    // Nodes 2 and 6 each add one shot to the basic three, independently: 3 + 1 + 1 = 5 with both.
    for (const auto& [nodes, shots] :
         {Case{{}, 3}, Case{{"skillms2"}, 4}, Case{{"skillms6"}, 4}, Case{{"skillms2", "skillms6"}, 5}}) {
        arm("Mswordidle", 18, nodes);
        EXPECT_EQ(combat().start_transform_MS, shots);
        // Counting before and after keeps bullets that were already in the scene out of the
        // result. No frame runs in between, so the whole volley must exist when attackMS returns.
        const auto before = scene().find_all(type_id<bullet>()).size();
        combat().attackMS();
        EXPECT_EQ(scene().find_all(type_id<bullet>()).size() - before, std::size_t(shots));
    }
}

TEST_F(Melee, EverySwingOfEveryClassLandsItsBlowAndOnlyTheFireSwordReachesWide) {
    constexpr int weapons[] = {0, 11, 7, 4, 18, 19, 20, 21};
    constexpr const char* swings[] = {"Light1", "Light2", "Light3", "Light4", "Heavy1", "Heavy2"};
    for (std::size_t melee = 0; melee < std::size(class_flags); ++melee) {
        arm(class_flags[melee], weapons[melee]);
        // Read before the first swing, so that a swing which changed the range and did not put it
        // back would show in one of the six checks below.
        const float own_range = combat().attackrange;
        // The health is raised so that one goblin outlives all six swings of the class.
        goblin(1).health = 10000;
        for (const char* swing : swings) {
            SCOPED_TRACE(fmt::format("{} {}", class_flags[melee], swing));
            // The state is played directly, without a button, so neither the pace between blows
            // nor the choice of the next swing can skip one of the six.
            combat().attack->play(swing);
            bool stopped = false;  // the hit stop shows that the blow found the goblin
            // The blow falls somewhere inside the clip, at a moment that differs by swing, so the
            // loop steps frame by frame and gives up after 90. Looking only at the end could miss
            // the short time in which the animator is off.
            for (int frame = 0; frame < 90 && !stopped; ++frame) {
                run_frames(1);
                stopped = !combat().attack->enabled();
            }
            EXPECT_TRUE(stopped);
            // Gives the hit stop time to end before the next swing is played on the same animator.
            run(1.3);
            // Wrapped in a string_view because == on two char pointers would compare addresses and
            // not letters.
            const bool widens = std::string_view(class_flags[melee]) == "Mswordidle2";
            EXPECT_NEAR(combat().attackrange, widens ? 3.05F : own_range, 1e-4);
        }
    }
}

TEST_F(Melee, ASwingHurtsOneEnemyOnceAndAKickEveryEnemyOnce) {
    arm("swordidle");
    EnemyBase& near = goblin(1);
    EnemyBase& next = goblin(1.3F);
    const float full = near.health;
    combat().PressLight();
    EXPECT_EQ(combat().attackdamage, 25);
    EXPECT_EQ(save().get(keys::light_attack), keys::attack_off);
    combat().Attack();
    // Both goblins stand within the sword's range of 3. The sum of their losses shows that exactly
    // one blow landed, without fixing which of the two took it.
    EXPECT_EQ((full - near.health) + (full - next.health), 25);
    EXPECT_EQ(combat().c, 0);

    // Lifts the wait that the light blow left, or the kick would be refused.
    combat().nextattacktime = 0;
    combat().PressKick();
    EXPECT_EQ(near.knockback, "t");
    EXPECT_EQ(next.knockback, "t");
    // The sword's 25 from before, plus 1 from the kick for each of the two goblins.
    EXPECT_EQ((full - near.health) + (full - next.health), 27);
}

// The kick carries a goblin out of its anger range; it stands there, and comes on again when the fighter comes near.
TEST_F(Melee, AKickedGoblinWalksAgainOnceTheFighterIsInItsRange) {
    arm("swordidle");
    // Not made by goblin(), which takes away the anger range and the finder that this test is
    // about. Only its combat is off, so that it comes near without striking.
    auto& enemy = *spawn("goblin", {1.2F, 0}).get<EnemyBase>();
    enemy.object().get_in_children<enemycombatlvl>()->set_enabled(false);
    run(0.3);
    combat().PressKick();
    run(0.7);
    EXPECT_EQ(enemy.knockback, "f");
    const float landed = enemy.object().world_position().x;
    // The fighter still stands at 0, so the goblin's x is also its distance from him.
    EXPECT_GT(landed, enemy.angerrange);
    run(1);
    EXPECT_EQ(enemy.object().world_position().x, landed);

    // Puts the fighter two units inside the range. Had the goblin landed at 12 with a range of 10,
    // he would stand at 4, which is 8 away.
    fighter().object().set_world_position({landed - enemy.angerrange + 2, 0});
    run(1.5);
    EXPECT_EQ(enemy.movespeed, enemy.speedholder);
    EXPECT_LT(enemy.object().world_position().x, landed - 1);
}

TEST_F(Melee, AButtonWaitsForTheLastBlowsPaceAndNothingActsBehindTheShield) {
    arm("bigidle");  // 1.4 light swings a second
    goblin(1);
    combat().PressLight();
    // A light blow at rate 1.4 sets this 1 / 1.4, about 0.71 seconds, ahead. The kick after 0.6
    // seconds is refused and leaves it as it is; the one after 0.8 seconds is accepted.
    const float first = combat().nextattacktime;
    run(0.6);
    combat().PressKick();
    EXPECT_EQ(combat().nextattacktime, first);
    run(0.2);
    combat().PressKick();
    // The accepted kick sets the time to 0.8 + 0.5 after the light blow, since its rate is 2 a
    // second. Less the 0.71 of the light blow that is about 0.59; the tolerance covers the
    // rounding to whole frames.
    EXPECT_NEAR(combat().nextattacktime - first, 0.8F + 0.5F - (1 / 1.4F), 0.05);

    run(1);
    // The second before this outlasts the kick's wait, so only the layer can be what refuses the
    // two presses.
    fighter().object().layer = layers::shielded;
    const float blocked = combat().nextattacktime;
    combat().PressHeavy();
    combat().PressKick();
    EXPECT_EQ(combat().nextattacktime, blocked);
}

TEST_F(Melee, RageComesOffAsItCameOnAndTheLowHealthBonusComesOnce) {
    arm("knifeidle");
    // Set after the scene was built, and it still counts when the rage begins: both the blows and
    // the kick gain 12.
    save().set(stones::stronger_rage, true);
    combat().RAGEON();
    EXPECT_EQ(combat().lightdmg, 27 + 12);
    EXPECT_EQ(combat().kickdamage, 1 + 12);
    combat().RAGEOF();
    EXPECT_EQ(combat().lightdmg, 27);
    EXPECT_NEAR(combat().attackrate, 2.4F, 1e-5);

    combat().PressLight();
    // Takes 75 of the 100 health that arm gives. The press before it has already set the blow to
    // 27, and the bonus is added to that pending blow a single time.
    fighter().takedamage(75);
    combat().MAGICPOWERONLOWHP();
    EXPECT_EQ(combat().attackdamage, 27 + 10);
}

// Enemies in a fighter's scene: the blows and bolts meant for a hero find the fighter too.
class EnemiesOnTheFighter : public Melee {
protected:
    void SetUp() override { arm("swordidle"); }
    // Counts from the start of the scene, so the expected values in a test add up from one hit to
    // the next.
    float harm() const { return fighter().starthealth - fighter().health; }
};

TEST_F(EnemiesOnTheFighter, ABlowLandsOnceHoweverManyOfTheFightersPartsItFinds) {
    EnemyBase& enemy = goblin(0.8F);
    auto& hit_box = *enemy.object().get<Enemytrap>();
    hit_box.attackrange = 3;  // over the body, the feet and the shoulder
    run_frames(1);
    hit_box.Attack();
    // A second blow straight after the first, with no frame between, must add nothing.
    hit_box.Attack();
    EXPECT_EQ(harm(), hit_box.attackdamage);

    // A dashing fighter is missed.
    run(0.5);
    fighter().object().layer = layers::evading;
    hit_box.Attack();
    EXPECT_EQ(harm(), hit_box.attackdamage);
}

TEST_F(EnemiesOnTheFighter, ABoltHurtsTheFighterOnceAndAnEnemyBlastWoundsOnce) {
    spawn("enemy_arrow", {0, 1.6F});
    run(0.1);
    // The arrow appears on the fighter and has several frames to touch him, yet its 6 is taken
    // once.
    EXPECT_EQ(harm(), 6);

    // The first missile searches three of the fighter's layers, so one blast can find several of
    // his parts and must still wound him once. The second has the same range and damage and must
    // not wound him at all.
    add_templates(R"(
enemy_missile: {MISSLE: {attackpoint: ., attackrange: 3, attackdamage: 9, playerlayers: [PLAYER, fighter_feet, fighter_bumper]}}
own_missile: {MISSLE: {ms: t, attackpoint: ., attackrange: 3, attackdamage: 9, playerlayers: [PLAYER]}})");
    spawn("enemy_missile", {0, 1});
    // No frame runs after the spawn, so the blast does its harm while the missile is being made.
    EXPECT_EQ(harm(), 6 + 9);
    spawn("own_missile", {0, 1});
    EXPECT_EQ(harm(), 6 + 9);
    spawn("enemy_explosion", {0, 1.5F});
    EXPECT_EQ(harm(), 6 + 9 + 8);
}

}  // namespace
}  // namespace razmgah
