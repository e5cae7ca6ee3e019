// Every shipped kind of enemy finds the hero, does harm and can be killed, and is met where the game names it.
#include <set>

#include "enemies/arena.hpp"
#include "enemies/props.hpp"
#include "platform/terrain/terrain.hpp"

namespace razmgah {
namespace {

// Each name in the list below reaches the test through GetParam() and becomes a test of its own,
// so one failing kind neither hides nor stops the others.
class EveryKind : public Arena, public testing::WithParamInterface<const char*> {};

TEST_P(EveryKind, KeepsHarmingAHeroWhoStandsStillAndDies) {
    arena();
    const Ref<Enemy> enemy = &add<Enemy>(GetParam(), {5, 0});
    // Copied now because the enemy may no longer exist when its world's counter is read at the
    // end.
    const std::string world = enemy->world;
    run(6);
    const float first_harm = harm();
    EXPECT_GT(first_harm, 0);
    if (enemy) {  // a bomber is gone by now
        run(6);
        EXPECT_GT(harm(), first_harm);
        EXPECT_NEAR(hero().object().position.x, 0, 0.1) << "the hero was shoved";
        EXPECT_LT(enemy->object().position.y, 1.5) << "out of a sword's reach";
        // The cap of 100 blows ends the loop even for a kind that can't be killed, and the check
        // after it then fails. At 40 a blow, 65 blows come to 2600 and the cap to 4000.
        for (int blow = 0; blow < 100 && enemy->alive(); ++blow) {  // the last enemy takes some 65
            enemy->takedamageFRAG(40);
            run(0.2);
        }
        EXPECT_FALSE(enemy->alive());
    }
    run(2);
    // Holds for both ways out, killed by the blows or gone by itself: the death counts once for
    // its world.
    EXPECT_EQ(counter(world), 1);
}

// The lambda names each test after its kind. GoogleTest accepts only letters, digits and
// underscores there and no name twice, which also binds the names in this list.
INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind,
                         testing::Values("mushroom", "goblin", "swamp_skeleton", "worm", "bat", "worm_king",
                                         "guardian_w1", "soldier", "possessed", "burnt_skeleton", "sorcerer",
                                         "archer_w2", "fire_bat", "bomber", "tomb", "witch", "guardian_w2", "rhino",
                                         "wraith", "guardian_w3", "rat_king", "evil_eye", "spearman", "swordsman",
                                         "archer_w4", "magus", "knight", "guardian_w4", "spear_skeleton",
                                         "armoured_skeleton", "ice_knight", "archer_w5", "white_div", "guardian_w5",
                                         "samurai", "gunner", "jinn", "samurai_king", "leader", "boss_gunner",
                                         "boss_swordsman", "zahhak", "ahriman"),
                         [](const auto& kind) { return std::string(kind.param); });

// The kinds that the perk cards of a world (and its daily challenges and book pages) name are met in that world.
using Worlds = Arena;

TEST_F(Worlds, HoldTheKindsThatTheirCardsAndChallengesName) {
    const std::pair<const char*, std::vector<std::string>> named[] = {
        {"w1", {"mush_kill", "worm", "skel_kill", "goblin_kill", "bat_kill", "wormboss", "guardian"}},
        {"w2",
         {"soldier_kill", "magic", "skel_kill", "bomber_kill", "nighten_kill", "arrowman", "magicmb", "guardian"}},
        {"w3", {"mush_kill", "worm", "skel_kill", "goblin_kill", "rhino", "bringer_kill", "guardian"}},
        {"w4", {"arrowman_sld", "spearman_sld", "swordman_sld", "magicman_sld", "knight", "guardian"}},
        {"w5", {"arrowmansnow", "armorskel", "knightsnow", "spearskel", "snowking", "guardian"}},
        {"w6", {"skel_kill", "samurayi_kill", "gunner", "magicguy", "samurayiking", "leader_kill"}},
        {"wend", {"skel_kill", "evil"}},
    };
    for (const auto& [world, kinds] : named) {
        SCOPED_TRACE(world);
        load(world);
        // Every stretch is woken before the walk over the scene, so the search isn't limited to
        // those active at the start.
        for (const auto& stretch : the<Terrain>().object().children()) stretch->activate();
        // Made anew for each world, so a kind met in w1 can't stand in for one that is lacking in
        // w3.
        std::set<std::string> met;
        scene().root().visit([&met](SceneObject& object) {
            // The two families keep their kind's name in different fields, entype and type, so
            // both components are looked up on each object.
            if (const auto* melee = object.get<EnemyBase>()) met.insert(melee->entype);
            if (const auto* ranged = object.get<ENEMYARROWMAN>()) met.insert(ranged->type);
        });
        // Checks one way only: a named kind that isn't met fails, while further kinds in the world
        // pass unnoticed.
        for (const std::string& kind : kinds) EXPECT_TRUE(met.contains(kind)) << kind;
    }
}

using Props = Arena;

TEST_F(Props, BreakOnceHoweverManyHitsLandInAFrame) {
    arena();
    for (const char* kind : {"kado", "matarsak", "dummy", "koze", "snowball"}) {
        const Ref<enemyobject> prop = &add<enemyobject>(kind, {3, 0});
        prop->takedamage(int(prop->starthealth));
        // Lands before any frame has run, so the prop is already broken but still there to be hit.
        // A second break would raise its counter to 2.
        prop->takedamage(1);
        run_frames(1);
        EXPECT_FALSE(prop) << kind;
        EXPECT_EQ(counter(kind), 1) << kind;
    }
    // One point for each of the five props. The counters add up over the whole loop, since the
    // arena is staged once before it.
    EXPECT_EQ(counter("point"), 5);
    EXPECT_EQ(counter("endeadcountsurv"), 0);
}

TEST_F(Props, ASecretGivesNoPointsAndATouchCanBreakOne) {
    // Nothing strikes the prop in this test: with OnPlayerTouch on, the short run alone has to
    // break it.
    arena("- {use: koze, with: {life: secret, world: w4}, enemyobject: {OnPlayerTouch: t}}");
    run(0.1);
    EXPECT_EQ(counter("koze"), 1);
    // The world given to the prop decides this counter: w4 counts under w4_kill.
    EXPECT_EQ(counter("w4_kill"), 1);
    EXPECT_EQ(counter("point"), 0);
}

}  // namespace
}  // namespace razmgah
