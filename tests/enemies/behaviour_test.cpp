// How enemies move, strike, shoot and explode.
#include "enemies/arena.hpp"
#include "enemies/bolts.hpp"
#include "enemies/bosses.hpp"
#include "enemies/shooters.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/keys.hpp"
#include "shell/layers.hpp"

namespace razmgah {
namespace {

using Enemies = Arena;

TEST_F(Enemies, AShieldBlocksFromTheFrontWhicheverWayTheEnemyWasPlaced) {
    for (const int placed : {1, -1}) {
        for (const int side : {1, -1}) {
            for (const bool faces_it : {true, false}) {
                SCOPED_TRACE(fmt::format("placed {}, side {}, faces it {}", placed, side, faces_it));
                // Each case builds a new arena with the goblin at 3 or -3, so the hero's layer and
                // facing are set after this call, while the deflection count lives in the save and
                // is put back to 0 by hand. With the goblin at -3, a hero scale of -1 faces it.
                arena(fmt::format("- {{use: goblin, at: [{}, 0], scale: [{}, 1]}}", side * 3, placed));
                save().set(keys::deflections, 0);
                hero().object().layer = layers::shielded;
                hero().object().scale.x = float(faces_it ? side : -side);
                run(2);
                EXPECT_EQ(harm() == 0, faces_it);
                EXPECT_EQ(save().get(keys::deflections), faces_it ? 1 : 0);
            }
        }
    }
}

TEST_F(Enemies, ADashingHeroIsMissed) {
    arena("- {use: goblin, at: [1, 0]}\n- {use: archer_w2, at: [-4, 0]}");
    // The melee enemy and the archer both get three seconds at the hero. Zero deflections beside
    // zero harm tell a miss apart from a block, which would also leave the hero unhurt.
    hero().object().layer = layers::evading;
    run(3);
    EXPECT_EQ(harm(), 0);
    EXPECT_EQ(save().get(keys::deflections), 0);
}

TEST_F(Enemies, QueueUpAndDoNotSlideWhileTheyAttack) {
    // All four goblins start on the same spot, so the gaps measured at the end can only come from
    // their queueing. Goblin1 ends nearest to the hero, and each later number stands further
    // right.
    arena(
        "- {name: Goblin$(item), repeat: 1..4, use: goblin, at: [5, 0]}\n- {name: Archer, use: archer_w2, at: [-8.5, "
        "0]}");
    const Enemy& archer = get<Enemy>("Archer");
    for (int frame = 0; frame < 400; ++frame) {
        const float before = archer.object().position.x;
        // The state is read before the frame runs and the place after it, so a frame that begins
        // in the shot may move the archer by 0.04 at most.
        const bool was_shooting = archer.animator->in_state("Shot");
        run_frames(1);
        if (was_shooting) {
            ASSERT_NEAR(archer.object().position.x, before, 0.04);
        }
    }
    // From -8.5 the archer walks about 3 towards the hero at 0 and halts 5.5 short of it.
    EXPECT_NEAR(archer.object().position.x, -5.5, 0.3);
    for (int i = 1; i < 4; ++i) {
        const float gap =
            object(fmt::format("Goblin{}", i + 1)).position.x - object(fmt::format("Goblin{}", i)).position.x;
        EXPECT_GT(gap, 0.45);
    }
}

TEST_F(Enemies, StopAtPitsAndFencesButComeDownAStep) {
    // The tower reaches from x -5.5 to -2.5 with its top at 4, a drop High refuses. The step's top
    // is at 2, and Low walks off it down to the floor at 0. Fenced wants to go left from 7.3 but
    // has to stay right of the fence at 6.
    arena(R"(
- {name: Tower, layer: ground, at: [-4, 2], BoxCollider: {size: [3, 4]}}
- {name: High, use: goblin, at: [-5, 4]}
- {name: Step, layer: ground, at: [4, 1], BoxCollider: {size: [2, 2]}}
- {name: Low, use: goblin, at: [4, 2]}
- {name: Fenced, use: goblin, at: [7.3, 0]}
- {use: enemy_fence, at: [6, 0]})");
    run(2);
    EXPECT_NEAR(object("High").position.y, 4, 0.05);
    EXPECT_TRUE(get<Animator>("High").in_state("Idle"));
    EXPECT_NEAR(object("Low").position.y, 0, 0.05);
    EXPECT_GT(object("Fenced").position.x, 6.4);
    EXPECT_TRUE(get<Animator>("Fenced").in_state("Idle"));
}

TEST_F(Enemies, APauseDoesNotPileUpChaseSteps) {
    arena("- {use: goblin, at: [6, 0]}");
    clock().time_scale = 0;
    run_frames(2);
    // The count is taken two frames into the pause, when what the first frames start is already in
    // it. A chase that queued another step on each paused frame would raise it over the next
    // hundred.
    const std::size_t waiting = engine.routines().waiting();
    run_frames(100);
    EXPECT_EQ(engine.routines().waiting(), waiting);
}

TEST_F(Enemies, AFlyerFindsItsWayAroundAWall) {
    // The wall fills x 2 to 3 from the floor up to 4, right across the line from the bat at 5 to
    // the hero at 0. Harm is therefore proof enough that the bat got round it.
    arena("- {name: Wall, layer: ground, at: [2.5, 2], BoxCollider: {size: [1, 4]}}\n- {use: bat, at: [5, 1]}");
    run(8);
    EXPECT_GT(harm(), 0);
}

TEST_F(Enemies, BoltsAreWeakenedByStonesAndStoppedByAShieldFromBehind) {
    arena();
    // The perk and the three stones together take 4 off an arrow's 8. They are in the save before
    // the arrow is spawned.
    save().set(keys::perk, 9);
    for (const int stone : {7, 19, 20}) save().set(keys::stone_equipped(stone), true);
    spawn("enemy_war_arrow", {4, 1});
    run(1);
    EXPECT_EQ(harm(), 8 - 4);

    // The hero still faces right, so an arrow from -4 comes at its back. Harm adds up from full
    // health and is not reset between the arrows: staying at 4 means that the second did nothing,
    // and no projectile may be left flying or stuck.
    hero().object().layer = layers::shielded;
    spawn("enemy_war_arrow", {-4, 1});
    run(0.6);
    EXPECT_EQ(harm(), 8 - 4);
    EXPECT_FALSE(scene().find<projectile>());
}

TEST_F(Enemies, AHealersBoltsComeDownOnItsFellows) {
    arena("- {name: Patient, use: goblin, at: [1, 0]}\n- {use: magus, at: [5, 0]}");
    // The patient is measured as it was placed, before anything has hurt it, so a healing bolt has
    // to lift it above its starting health.
    const float health = get<Enemy>("Patient").health;
    run(20);
    EXPECT_GT(get<Enemy>("Patient").health, health);
}

TEST_F(Enemies, ABombersBlastHurtsFriendsTooAndAShieldTurnsItAway) {
    // The perk is saved before the arena is built, so that the bomber has it from the start. An
    // angerrange of 0 keeps the friend from shooting at the hero, which leaves the blast as the
    // one source of damage here.
    save().set(keys::perk, 111);
    arena("- {name: Friend, use: archer_w2, at: [2, 0], ENEMYARROWMAN: {angerrange: 0}}\n- {use: bomber, at: [4, 0]}");
    hero().object().layer = layers::shielded;
    run(3);
    const Enemy& archer = get<Enemy>("Friend");
    EXPECT_EQ(archer.starthealth - archer.health, 13);
    EXPECT_EQ(harm(), 0);
    EXPECT_EQ(counter("bomber_kill"), 1);
    EXPECT_EQ(counter("endeadexplocount"), 1);
}

// The blast perk weakens bombers only: an explosion on its own has gone off before the perk is read. The blast judges
// the stance by the layer of what is tagged Player, not by that of the body it finds in reach; a body with two
// colliders in reach is hurt once.
TEST_F(Enemies, AnExplosionHurtsTheHeroOnceUnlessItsStanceTurnsTheBlastAway) {
    const std::tuple<int, int, int> cases[] = {
        {layers::hero, keys::no_perk, 8},
        {layers::hero, 111, 8},
        {layers::shielded, keys::no_perk, 0},
        {layers::evading, keys::no_perk, 0},
    };
    for (const auto& [stance, perk, hurt] : cases) {
        SCOPED_TRACE(fmt::format("stance {}, perk {}", stance, perk));
        save().set(keys::perk, perk);
        // The stage is written out instead of calling arena() because the tag Player has to sit on
        // a child with a layer of its own, while the body stays on the hero's layer. The capsule
        // and the circle are both in reach of the blast at 0.5, 0.5; counting each would give 16
        // and not 8.
        stage(fmt::format(R"(
- {{name: Floor, layer: ground, at: [0, -1], BoxCollider: {{size: [40, 2]}}}}
- name: Hero
  layer: hero
  Rigidbody: {{gravity_scale: 3, freeze_rotation: true}}
  CapsuleCollider: {{size: [0.6, 1.4], offset: [0, 0.7]}}
  CircleCollider: {{radius: 0.3, offset: [0, 1.1]}}
  Hero_Movement: {{starthealth: {}}}
  children: [{{name: Stance, tag: Player, layer: {}}}])",
                          full_health, stance));
        hero().health = full_health;
        spawn("enemy_explosion", {0.5, 0.5});
        run(0.5);
        EXPECT_EQ(harm(), hurt);
    }
}

TEST_F(Enemies, ABomberThatIsStruckDownLeavesNothingStanding) {
    arena();
    // A Ref turns false once its object is destroyed, so it can still be asked after the run, when
    // a plain reference would dangle.
    const Ref<EnemyBase> bomber = &add("bomber", {15, 0});
    bomber->takedamageEN(99);
    run(2);
    EXPECT_FALSE(bomber);
    EXPECT_EQ(counter("bomber_kill"), 1);
}

TEST_F(Enemies, ABossCallsForHelpOnceAtLowHealth) {
    arena();
    EnemyBase& guardian = add("guardian_w1", {15, 0});
    for (int round = 0; round < 2; ++round) {
        // The damage is worked out anew each round to bring the guardian down to 60. The first
        // time it heals above 60 and one helper joins it, which makes two enemies; the second time
        // it stays low and the count remains two.
        guardian.takedamageEN(int(guardian.health) - 60);
        run(1);
        EXPECT_EQ(guardian.health > 60, round == 0);
        EXPECT_EQ(scene().find_all_tagged("Enemy").size(), 2U);
    }
}

TEST_F(Enemies, ALowHealthEventSurvivesItsBossBeingHiddenDuringTheWait) {
    arena("- {name: Boss, use: guardian_w1, at: [15, 0], bossevent: {sec: 1}}");
    get<Enemy>("Boss").health = 60;
    run(0.5);
    object("Boss").deactivate();
    object("Boss").activate();
    // The wait is 1 s and the boss is hidden halfway through it. Running 1.1 s more leaves room
    // for a wait that starts over on activation as well as for one that carries on.
    run(1.1);
    EXPECT_GT(get<Enemy>("Boss").health, 60);
}

TEST_F(Enemies, AFreeShooterKeepsItsDistanceAndAFixedOneCountsOnlyInRange) {
    // Far closes in from 9 and stops at its stoppingdistance of 5. Near, only 0.5 away, backs off
    // to its retreatdistance of 2. Fixed stands at 8, outside its range of 7.
    arena(R"(
- {name: $name, repeat: [{name: Far, x: 9}, {name: Near, x: -0.5}], at: [$x, 1.1],
   enemyfire: {speed: 4, stoppingdistance: 5, retreatdistance: 2, tooloarz: 1}}
- {name: Fixed, at: [8, 0], enemyfirestay: {angerrange: 7, timebtwshot: 0.5, projectile: enemy_arrow, shotpoint: .,
                                            starttimebwwshot: 9}})");
    run(2);
    EXPECT_NEAR(object("Far").position.x, 5, 0.1);
    EXPECT_NEAR(object("Near").position.x, -2, 0.1);
    // Exact equality is meant: out of range, nothing at all may be taken off the countdown. Moved
    // to 6, the shooter needs 0.5 s of the 0.6 to fire, and the 9 s until its next shot keep the
    // count at one.
    EXPECT_EQ(get<enemyfirestay>("Fixed").timebtwshot, 0.5F);
    object("Fixed").position.x = 6;
    run(0.6);
    EXPECT_EQ(scene().find_all<projectile>().size(), 1U);
}

TEST_F(Enemies, OnlyTheChosenBossComes) {
    arena("- {use: boss_choice, at: [15, 0]}");
    // The choice is made before the group is woken, so that only the chosen boss comes up with it.
    get<BossBaseChoice>("Choice").SwordsMan();
    object("Hunters").activate();
    EXPECT_TRUE(object("SwordsmanBoss").active());
    EXPECT_FALSE(object("GunnerBoss").active());
}

}  // namespace
}  // namespace razmgah
