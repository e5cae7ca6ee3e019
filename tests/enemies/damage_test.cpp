// What hits do to an enemy, and what its death brings.
#include "enemies/arena.hpp"
#include "enemies/melee_attack.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

class EnemyDamage : public Arena {
protected:
    // Still on the floor, which ends at 20, but too far from the hero at 0 for an enemy to set off
    // by itself. The push test relies on that, because a push goes left, just as a step towards
    // the hero would.
    static constexpr Vec2 far_away{15, 0};

    // The arena is built before each test's body runs, so what a body saves reaches the enemies it
    // adds but comes after the hero was staged.
    EnemyDamage() { arena(); }
};

TEST_F(EnemyDamage, PerkCardsChangeHealthShieldsAndBlows) {
    const struct {
        int perk;
        const char* kind;
        float health, shield, blow;
    } cases[] = {
        {2, "guardian_w1", 500, 0, 0}, {0, "guardian_w2", 150, 0, 0}, {2, "goblin", 0, 0, 0},
        {105, "mushroom", -10, 0, 0},  {106, "worm", -10, 0, 0},      {110, "soldier", 0, -15, 0},
        {6, "goblin", 0, 0, 5},        {6, "guardian_w1", 0, 0, 0},   {10, "guardian_w1", 0, 0, -2},
        {6, "soldier", 0, 0, 5},       {105, "archer_w4", -10, 0, 0}, {109, "worm_king", -20, 0, 0},
    };
    // An enemy with no Enemytrap on its own object counts as 0, so its difference comes out as 0
    // too.
    const auto blow = [](const Enemy& enemy) {
        const auto* hit_box = enemy.object().get<Enemytrap>();
        return hit_box ? hit_box->attackdamage : 0;
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with perk {}", each.kind, each.perk));
        save().set(keys::perk, keys::no_perk);
        const Enemy& plain = add<Enemy>(each.kind, far_away);
        // The perk is saved between the two spawns, so both enemies are of one kind and differ
        // only by the card. Health and shield are compared with the enemy's own start values, the
        // blow with that of the plain one.
        save().set(keys::perk, each.perk);
        const Enemy& changed = add<Enemy>(each.kind, far_away);
        EXPECT_EQ(changed.health - changed.starthealth, each.health);
        EXPECT_EQ(changed.healthSH - changed.starthealthSH, each.shield);
        EXPECT_EQ(blow(changed) - blow(plain), each.blow);
    }
}

TEST_F(EnemyDamage, AShieldTakesTheWholeHitThatBreaksIt) {
    EnemyBase& soldier = add("soldier", far_away);
    soldier.healthSH = 10;
    // While the shield holds, this hit changes nothing. The next one takes 10 to -15, and the 15
    // left over do not pass on to health.
    soldier.takedamageHeart(25);
    soldier.takedamageEN(25);
    EXPECT_EQ(soldier.healthSH, -15);
    // A hit meant for the shield spares health even when the shield is broken; the one after it
    // takes the full 25.
    soldier.takedamageSHield(25);
    EXPECT_EQ(soldier.health, soldier.starthealth);
    soldier.takedamageHeart(25);
    EXPECT_EQ(soldier.health, soldier.starthealth - 25);
}

TEST_F(EnemyDamage, AHitAtTheThresholdMakesItFlinchAndPushesItWhileItIsStrong) {
    // Damage of 30 causes the flinch and 29 does not. The push also asks for health: a mushroom at
    // 90 is moved, one at 70 only flinches.
    const struct {
        float health;
        int damage;
        bool flinches, pushed;
    } cases[] = {{90, 30, true, true}, {70, 30, true, false}, {90, 29, false, false}};
    for (const auto& each : cases) {
        EnemyBase& mushroom = add("mushroom", far_away);
        mushroom.health = each.health;
        mushroom.takedamageEN(each.damage);
        run(0.1);
        EXPECT_EQ(mushroom.animator->in_state("Hurt"), each.flinches);
        EXPECT_EQ(mushroom.object().position.x < far_away.x - 0.01F, each.pushed);
    }
}

TEST_F(EnemyDamage, AWeakMusketShotStunsAndTheMeleeEnemyRecovers) {
    save().set(keys::carries_musket, true);
    EnemyBase& goblin = add("goblin", {1, 0});
    auto& archer = add<ENEMYARROWMAN>("archer_w2", far_away);
    goblin.takedamageENBL(8);
    archer.takedamageENBL(8);
    // At 1 s the goblin, though close enough to strike, is still stunned. By 2.5 s it has
    // recovered and hit the hero, while the archer's speed is still 0.
    run(1);
    EXPECT_TRUE(goblin.animator->in_state("ENEMYGIJ"));
    EXPECT_EQ(harm(), 0);
    run(1.5);
    EXPECT_GT(harm(), 0);
    EXPECT_EQ(archer.movespeed, 0);
}

TEST_F(EnemyDamage, AKickPushesForHalfASecond) {
    EnemyBase& goblin = add("goblin", far_away);
    // Without this the goblin could walk towards the hero, which is the way the kick sends it, and
    // the two movements could not be told apart.
    goblin.angerrange = 0;
    goblin.TAKEAKICK(9);
    run(0.6);
    const float place = goblin.object().position.x;
    EXPECT_LT(place, far_away.x - 1);
    run(0.5);
    EXPECT_NEAR(goblin.object().position.x, place, 0.01);
}

TEST_F(EnemyDamage, TheBurnKillsOneTickAfterItEmptiesTheBar) {
    save().set(keys::hero, 5);
    EnemyBase& goblin = add("goblin", far_away);
    // Left with 2, the goblin stands at -1 after 3.1 s: the burn has taken 3 and gone below zero
    // without killing. Death follows within the next 3 s.
    goblin.takedamageEN(int(goblin.health) - 2);
    run(3.1);
    EXPECT_EQ(goblin.health, -1);
    EXPECT_TRUE(goblin.alive());
    run(3);
    EXPECT_FALSE(goblin.alive());
}

TEST_F(EnemyDamage, ADeathIsCountedOnce) {
    save().set(keys::hero, 7);
    EnemyBase& guardian = add("guardian_w3", far_away);
    // No frame runs between these calls, so the guardian is still there to be hit, killed and
    // healed again. None of them may count a second death or bring back its bar.
    guardian.takedamageEN(9999);
    guardian.takedamageEN(9999);
    guardian.Die();
    guardian.Heal(99999);
    for (const char* key : {"guardian", "w3_kill", "ch7_gw3", "point", "pointkill", "endeadcount", "endeadcountsurv"}) {
        EXPECT_EQ(counter(key), 1) << key;
    }
    EXPECT_FALSE(guardian.healthbar->enabled());
    EXPECT_FALSE(scene().find_tagged("Enemy"));
}

TEST_F(EnemyDamage, TheTwoControllersPayDifferently) {
    const auto coins_for = [this](const std::string& kind) {
        // Each kind gets a new arena and purse, but the coins stay in the save, so the pay is the
        // difference from before. Forty kills are summed for each kind; ahriman's have to come to
        // exactly 50 apiece, 2000 in all.
        arena("- {name: Purse, CoinManager: {}}");
        const int before = counter("coin");
        for (int kill = 0; kill < 40; ++kill) add<Enemy>(kind, far_away).takedamageFRAG(9999);
        return counter("coin") - before;
    };
    EXPECT_EQ(coins_for("boss_swordsman"), 0);
    EXPECT_GT(coins_for("boss_gunner"), 0);
    EXPECT_GT(coins_for("guardian_w1"), coins_for("guardian_w2"));
    EXPECT_EQ(coins_for("ahriman"), 40 * 50);
    EXPECT_EQ(counter("ch0_gend"), 40);
}

}  // namespace
}  // namespace razmgah
