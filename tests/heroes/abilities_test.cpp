/*
 * Stages one hero at a time near enemies that are pinned in place, taps the HUD buttons as a
 * player would and compares the exact health lost after a set time. Skills and stones are granted
 * before the hero is staged, so that the new scene starts with them. add_target() and harm() work
 * as a pair: one sets an enemy's health to a known height, the other measures how far it has
 * fallen. The last tests need no fight: they stage bullets, blasts or cool-down buttons and read
 * the figures that the bonuses leave in them.
 */
#include "enemies/enemy.hpp"
#include "enemies/props.hpp"
#include "fighter/explosions.hpp"
#include "fighter/projectile.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/ground_mover.hpp"
#include "heroes/hero_profiles.hpp"
#include "heroes/rage_meter.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "shell/layers.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

// Far more than any test here deals, the dearest case in the table being 3 * 35 = 105, so no
// target dies and cuts a count short. Whole numbers of this size are exact in a float, which lets
// the tests compare with EXPECT_EQ.
constexpr float sturdy = 5000;

class HeroAbilities : public HeroStage {
protected:
    // A real enemy that stays where it is put, and outlasts any test.
    Enemy& add_target(float x, const std::string& kind = "swamp_skeleton") {
        SceneObject& body = spawn(kind, {x, 0});
        Enemy& enemy = *body.get<Enemy>();
        enemy.health = enemy.starthealth = sturdy;
        enemy.angerrange = 0;
        body.get<Rigidbody>()->kinematic = true;
        return enemy;
    }

    // Counts down from sturdy and not from the enemy's own starthealth, so it suits only enemies
    // made by add_target(). An enemy left with 4962 has taken 38.
    static float harm(const Enemy& enemy) { return sturdy - enemy.health; }
};

// Products in the table spell out the separate hits, as in 3 * 35. Two rows that differ in one
// value pin a limit: hero 0's Ability has done nothing after 4.9 s but 90 after 5.5 s, and hero
// 7's Light harms for 23 with 19 attacks counted before it but for 45 with 20.
TEST_F(HeroAbilities, EveryHerosButtonsHarmAnEnemy) {
    struct Case {
        int hero;
        std::string_view button;
        float distance;  // to the enemy; negative is behind, and the hero turns
        float seconds;
        float harm;
        int attacks_before = 0;  // counted toward a special
    };
    // clang-format off
    const Case cases[] = {
        {0, "Light", 1.2F, 1, 20}, {0, "Heavy", 1.2F, 1, 38}, {0, "Ability", 4, 5.5F, 90}, {0, "Ability", 4, 4.9F, 0},
        {1, "Light", 1.2F, 1, 23}, {1, "Ability", -4, 2.5F, 60},
        {2, "Heavy", 1.2F, 1, 48},
        {3, "Light", 2.5F, 1, 0}, {3, "Ability", 2.5F, 1, 45},
        {4, "Light", -1.2F, 1, 22}, {4, "Heavy", 1.2F, 1, 40},
        {5, "Light", 1.2F, 3.5F, 19 + 3}, {5, "Ability", -6, 1, 20},
        {6, "Light", 1.2F, 1, 17}, {6, "Heavy", 7, 1, 35}, {6, "Heavy", 0.7F, 1, 35}, {6, "Ability", -7, 1, 3 * 35},
        {6, "Heavy", -5, 1.5F, 8 * 6, 20},
        {7, "Light", 1.2F, 1, 23, 19}, {7, "Light", 1.2F, 1, 45, 20}, {7, "Ability", -2.5F, 1.5F, 11 * 5},
        {8, "Light", 6, 1, 15}, {8, "Light", 6, 1, 30 + 10, 20}, {8, "Heavy", 1.2F, 1, 36},
        {9, "Light", 1.2F, 1, 20}, {9, "Heavy", 6, 1, 2 * 14}, {9, "Ability", -6, 1, 4 * 14},
        {10, "Heavy", 1.2F, 1, 46},
        {11, "Light", 1.2F, 1, 21}, {11, "Ability", 6, 1, 35},
        {12, "Light", 1.2F, 1, 29}, {12, "Heavy", 1.2F, 1, 0}, {12, "Ability", -3, 7, 15 + 4 * 10},
        {13, "Ability", 1.2F, 1, 35 + 3 * 7}, {13, "Light", -6, 1, 3 * 7, 20},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << each.hero << ", " << each.button << " at " << each.distance);
        stage_hero(each.hero);
        // A freshly staged hero faces right, so a target at a negative x needs the turn before the
        // button is tapped.
        if (each.distance < 0) hero().controller->Flip();
        // Set after staging, because combat() has to be that of the hero now on the stage.
        // Presetting the counter saves striking 20 real blows to reach a special.
        combat().arrowbigcounter = each.attacks_before;
        const Enemy& enemy = add_target(each.distance);
        tap(each.button);
        run(each.seconds);
        EXPECT_EQ(harm(enemy), each.harm);
    }
}

// The worm stands nearer, at 0.9 against 1.5, and still goes unharmed, so the choice of the one
// enemy is not simply the closest. Both props lose the full 22 from their 80, which shows that the
// limit of one does not extend to them. The lens reads 58 at 0.15 s, during the swing, and must be
// back at 60 by 0.65 s.
TEST_F(HeroAbilities, ASwingHarmsOneEnemyButEveryPropAndLeavesTheLensAsItWas) {
    stage_hero(4);
    const Enemy& ranged = add_target(0.9F, "worm");
    const Enemy& melee = add_target(1.5F);
    const SceneObject* props[] = {&spawn("dummy", {1, 0}), &spawn("dummy", {1.3F, 0})};
    tap("Light");
    run(0.15);
    EXPECT_EQ(the<VirtualCamera>().field_of_view, 58);
    run(0.5);
    EXPECT_EQ(the<VirtualCamera>().field_of_view, 60);
    EXPECT_EQ(harm(melee), 22);
    EXPECT_EQ(harm(ranged), 0);
    for (const SceneObject* prop : props) EXPECT_EQ(prop->get<enemyobject>()->health, 80 - 22);
}

// The figures are those of melee blows: Simin's bolts, Arash's arrows and Arsalan's thunder go unlabelled. A figure is
// set in a badge on its button's rim, whole on the screen; an unlabelled button shows no empty badge.
TEST_F(HeroAbilities, TheAttackButtonsShowTheDamageOfTheirBlows) {
    equip(3);
    const std::tuple<int, std::string_view, std::string_view, std::string_view> cases[] = {
        {3, "22", "40", "50"}, {4, "22", "40", "12"}, {6, "17", "", "4"}, {8, "", "36", "2"}, {13, "22", "40", ""},
    };
    for (const auto& [number, light, heavy, ability] : cases) {
        SCOPED_TRACE(number);
        stage_hero(number);
        EXPECT_EQ(text_of("Light/Count"), light);
        EXPECT_EQ(text_of("Heavy/Count"), heavy);
        EXPECT_EQ(text_of("Ability/Count"), ability);
        for (const std::string button : {"Light", "Heavy", "Ability"}) {
            const bool labelled = !text_of(button + "/Count").empty();
            EXPECT_EQ(get<Image>(button + "/CountBadge").enabled(), labelled) << button;
            // Without a label the badge is disabled, and its place on the screen no longer
            // matters.
            if (!labelled) continue;
            const Rect badge = *engine.ui().rect_of(object(button + "/CountBadge"));
            const Rect face = *engine.ui().rect_of(object(button + "/Face"));
            // The centre must lie on the button's face, while the badge itself may stick out
            // beyond it.
            EXPECT_TRUE(face.contains(badge.center())) << button;
            const Rect screen{{}, engine.ui().design_size()};
            // These buttons sit at the bottom right and y grows downwards, so the badge's greatest
            // corner is the one that could leave the screen.
            EXPECT_TRUE(screen.contains(badge.max)) << button;
            // A longer figure may stretch the badge sideways, but it must not become taller than
            // it is wide.
            EXPECT_GE(badge.size().x, badge.size().y) << button;
        }
    }

    const auto attack_labels = [this] { return text_of("Light/Count") + " " + text_of("Heavy/Count"); };
    stage_hero(2);
    // Rage is switched on directly, without filling the meter. It adds 10 to both blows, 26 to 36
    // and 48 to 58, and the labels have to follow it up and, within 9 seconds, down again.
    the<RAGECOUNTER>().RAGEACTIVATE();
    EXPECT_EQ(attack_labels(), "36 58");
    run(9);
    EXPECT_EQ(attack_labels(), "26 48");
}

// The harm is checked before each tap, so the loop proves that neither the first light blow nor
// the heavy one gets through. The check after the loop sees the third blow, a light one, land for
// its full 29.
TEST_F(HeroAbilities, BahadorMustBreakAShieldWithHeavyBlowsBeforeLightOnesPass) {
    stage_hero(12);
    const Enemy& enemy = add_target(1.2F, "soldier");
    object("Range").deactivate();  // or he would take up his shield stance now and then
    for (const std::string_view button : {"Light", "Heavy", "Light"}) {
        EXPECT_EQ(harm(enemy), 0);
        tap(button);
        run(1.1);
    }
    EXPECT_EQ(harm(enemy), 29);
}

// The four targets stand in line, 1.5 apart. The first three lose 25 each, against 20 for the same
// button without the learned node, and the fourth, row[3], must lose nothing.
TEST_F(HeroAbilities, TheDiskEndsInTheThirdEnemy) {
    learn(5, {14});
    stage_hero(5);
    const Enemy* row[] = {&add_target(2.5F), &add_target(4), &add_target(5.5F), &add_target(7)};
    tap("Ability");
    run(1);
    for (const Enemy* enemy : row) EXPECT_EQ(harm(*enemy), enemy == row[3] ? 0 : 25);
}

// Light is tapped straight after each Ability to try to interrupt it. All three charges must still
// heal 13 each, which takes the health 39 above starthealth.
TEST_F(HeroAbilities, ChargesRunOutForGoodAndNoAttackCancelsOne) {
    learn(8, {2, 8});
    stage_hero(8);
    for (int charge = 0; charge < 3; ++charge) {
        tap("Ability");
        tap("Light");
        // Waits out the cool-down after the last charge too, so the button's absence at the end
        // means that the charges are spent and not that it is still waiting.
        run(the<buttondisabler>().time + 0.1);
    }
    EXPECT_EQ(hero().health, hero().starthealth + 3 * 13);
    EXPECT_FALSE(touch_point("Ability"));
}

TEST_F(HeroAbilities, BlowsFillTheRageWhichEndsWithoutSlowingTheHero) {
    equip(2);
    stage_hero(2);
    const float speed = hero().runspeed;
    const Enemy& enemy = add_target(1.2F);
    // Leaves the meter just short of full: the button is still missing after 71 hits, and the
    // light blow that follows has to complete it.
    for (int hit = 0; hit < 71; ++hit) hero().getraged();
    run_frames(1);
    EXPECT_FALSE(touch_point("Ability"));
    tap("Light");
    run(0.6);

    tap("Ability");
    EXPECT_EQ(hero().runspeed, speed + 9);
    run(0.5);
    tap("Light");
    run(8);
    // The first blow lands before the rage for 26, the second during it for 26 + 10.
    EXPECT_EQ(harm(enemy), 26 + 36);
    EXPECT_EQ(combat().lightdmg, 26);
    // The bonus of 9 must come off exactly once; taken off twice, it would leave the hero slower
    // than at the start.
    EXPECT_EQ(hero().runspeed, speed);
    EXPECT_FALSE(touch_point("Ability"));
}

// Counted from the tap, the hero is back on his usual layer by 6.1 s, the button is still missing
// at 15.6 s and has returned by 16.2 s.
TEST_F(HeroAbilities, TheShieldPowerBlocksWhileSiavashFightsOnAndThenCoolsDown) {
    learn(10, {5});
    stage_hero(10);
    tap("Ability");
    const Enemy& enemy = add_target(1);
    run(0.5);
    tap("Light");
    run(5);
    EXPECT_EQ(harm(enemy), 25);
    EXPECT_EQ(hero().health, hero().starthealth);
    // With the enemy gone, nothing can hurt the hero once the shield has ended, and the rest of
    // the test is about time alone.
    enemy.object().destroy();
    run(0.6);
    EXPECT_EQ(hero().object().layer, layers::hero);
    run(9.5);
    EXPECT_FALSE(touch_point("Ability"));
    run(0.6);
    EXPECT_TRUE(touch_point("Ability"));
}

TEST_F(HeroAbilities, AWholeTreeAndAllStonesStrengthenShotsBombsAndClouds) {
    for (int stone = 0; stone < 24; ++stone) equip(stone);
    for (int number = 0; number < hero_count; ++number) {
        for (int node = 0; node < 20; ++node) learn(number, {node});
    }
    // Only the first pair names its type; the braced ones after it are converted to the same type.
    for (const auto& [kind, damage] : {std::pair{"explo", 9},
                                       {"laser", 15},
                                       {"laserar", 11},
                                       {"thunder", 10},
                                       {"arrow", 41},
                                       {"disk", 30},
                                       {"knife", 58},
                                       {"ms", 16},
                                       {"ms_heal", 19},
                                       {"ms_heal1", 35},
                                       {"N", 50}}) {
        stage(std::string("- bullet: {PrefsName: ") + kind + "}");
        EXPECT_EQ(the<bullet>().damage, damage) << kind;
    }

    // The hero is saved before staging because the bonuses of a blast depend on who throws it.
    // From the same 10, 2 and 3, hero 0 gets 10 more damage and a second more of igniteTime, hero
    // 1 gets a wider range and a shorter igniteTime, and hero 4 changes nothing.
    const auto blast_of = [this](int number, const std::string& kind) {
        save().set(keys::hero, number);
        stage("- FRAGEXPLO: {attackdamage: 10, attackrange: 2, igniteTime: 3, notfrag: " + kind + "}");
        const auto& blast = the<FRAGEXPLO>();
        return std::tuple{blast.attackdamage, blast.attackrange, blast.igniteTime, blast.destroyTime};
    };
    EXPECT_EQ(blast_of(0, "ch0"), std::tuple(20, 2.0F, 4.0F, 8.0F));
    EXPECT_EQ(blast_of(1, "ch0"), std::tuple(20, 2.25F, 2.2F, 8.0F));
    EXPECT_EQ(blast_of(4, "ch0"), std::tuple(10, 2.0F, 3.0F, 8.0F));
    EXPECT_EQ(blast_of(12, "p"), std::tuple(13, 2.0F, 3.0F, 10.0F));
    // Reads the blast staged by the last call of blast_of(), the one for hero 12.
    EXPECT_EQ(the<FRAGEXPLO>().poisontickrate, 1.6F);
}

// Bonuses that shorten a cool-down add up, so the test takes the extreme: all the stones at once
// together with the hero's whole tree. A wait at or below zero would let an ability be used
// without pause.
TEST_F(HeroAbilities, EveryCooldownStaysAboveZeroWithAllBonuses) {
    for (int stone = 0; stone < 24; ++stone) equip(stone);
    for (int number = 0; number < hero_count; ++number) {
        for (int node = 0; node < 20; ++node) learn(number, {node});
        stage_hero(number);
        for (const auto* button : scene().find_all<buttondisabler>()) EXPECT_GE(button->time, 1) << number;
        for (const auto* button : scene().find_all<fillwait>()) EXPECT_GT(button->time, 1) << number;
    }
}

}  // namespace
}  // namespace razmgah
