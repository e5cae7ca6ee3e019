/*
 * Runs the arena's waves by killing their members and watching the manager's count, which is both
 * the wave's number and what its enemies' strength depends on. Most tests load the shipped arena
 * and either play on in order or remove the wave in play and spawn a chosen template in its stead.
 * The next wave comes about five seconds after the last death, so the waits lie just before or
 * just after that.
 */
#include "world/waves.hpp"

#include "enemies/enemy.hpp"
#include "enemies/melee_attack.hpp"
#include "enemies/melee_enemy.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

class Waves : public HeroStage {
protected:
    WAVEMANAGER& manager() const { return the<WAVEMANAGER>(); }

    // Kills the wave in play one by one, and fails unless it is the last death that clears it.
    void clear_wave() {
        const int number = manager().count;
        // The count is compared before each death and must be unchanged, so a wave that clears
        // early fails here. The two frames let a death be counted before the next one.
        for (WAVEONDEATH* member : scene().find_all<WAVEONDEATH>()) {
            EXPECT_EQ(manager().count, number);
            member->object().get<Enemy>()->Die();
            run_frames(2);
        }
        EXPECT_EQ(manager().count, number + 1);
    }
    void play_wave() {
        clear_wave();
        // Just past the pause between waves, so that the next wave is in play on return.
        run(5.1);
    }
    // What the hero has to get through in the wave made from that template as the wave of that number: the health of
    // its enemies and the blows of those that strike.
    struct Strength {
        float health = 0;
        float blows = 0;
    };
    Strength strength_of(const Template& wave, int number) {
        // Waves already standing would be added to the sum. Destruction needs a frame to take
        // effect, and the count has to be set before the spawn because the new enemies are
        // measured at once, with no frame between.
        for (destroywave* made : scene().find_all<destroywave>()) made->object().destroy();
        run_frames(1);
        manager().count = number;
        scene().spawn(wave, Vec2{16, 2});
        Strength sum;
        for (WAVEONDEATH* member : scene().find_all<WAVEONDEATH>()) {
            sum.health += member->object().get<Enemy>()->health;
            // Members without this component add their health but no blows.
            if (const auto* blow = member->object().get<Enemytrap>()) sum.blows += blow->attackdamage;
        }
        return sum;
    }
    int object_count() const {
        int count = 0;
        scene().root().visit([&count](const SceneObject&) { ++count; });
        return count;
    }
};

TEST_F(Waves, EveryShippedWaveIsClearedByItsLastDeathAndNoSooner) {
    load("waves");
    std::vector<Template> waves = manager().normal_waves;
    ASSERT_EQ(waves.size(), WAVEMANAGER::normal_kinds);
    ASSERT_EQ(manager().hard_waves.size(), WAVEMANAGER::hard_kinds);
    waves.insert(waves.end(), manager().hard_waves.begin(), manager().hard_waves.end());
    for (std::size_t i = 0; i < waves.size(); ++i) {
        SCOPED_TRACE(i);
        // The wave that came with the scene has to go first, or its members would be killed and
        // counted along with the template's own.
        the<destroywave>().object().destroy();
        run_frames(1);
        scene().spawn(waves[i], Vec2{16, 2});
        clear_wave();
        EXPECT_GE(the<destroywave>().addtowave, 1);
    }
}

TEST_F(Waves, EveryWaveIsStrongerThanTheWaveBeforeItAndTheFirstIsGentle) {
    load("waves");
    const struct {
        std::vector<Template> waves;
        int first, last;
    } kinds[] = {{manager().normal_waves, 1, 11}, {manager().hard_waves, 12, 30}};
    // Each template is tried at every number of its range, whether or not the game would pick it
    // there: 1 to 11 for normal waves, 12 to 30 for hard ones.
    for (const auto& [waves, first, last] : kinds) {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "template " << i << " from wave " << first);
            const Strength at_first = strength_of(waves[i], first);
            Strength before = at_first;
            for (int number = first + 1; number <= last; ++number) {
                const Strength now = strength_of(waves[i], number);
                EXPECT_GT(now.health, before.health) << number;
                EXPECT_GE(now.blows, before.blows) << number;
                before = now;
            }
            // Blows are whole numbers, so a light one rises only now and then.
            EXPECT_GT(before.health, 1.5F * at_first.health);
            // A wave in which nobody strikes stays at 0 blows and could not pass a strict
            // comparison.
            if (at_first.blows > 0) {
                EXPECT_GT(before.blows, at_first.blows);
            }
        }
    }

    // So that a fresh hero gets through the first waves, their goblins are weaker than a goblin met anywhere else.
    const float goblin = spawn("goblin").get<EnemyBase>()->health;
    strength_of(manager().normal_waves[0], 1);
    int goblins = 0;
    for (const EnemyBase* enemy : scene().find_all<EnemyBase>()) {
        // The goblin spawned for comparison is in the scene too; it belongs to no wave and is
        // skipped by the second condition.
        if (enemy->entype != "goblin_kill" || !enemy->object().get<WAVEONDEATH>()) continue;
        ++goblins;
        EXPECT_LT(enemy->health, goblin);
    }
    // Without a goblin in the wave the loop would have compared nothing.
    EXPECT_GT(goblins, 0);
}

// The square has a look of its own, and borrows nothing from the worlds.
TEST_F(Waves, TheArenaIsDressedInItsOwnArt) {
    load("waves");
    int own = 0;
    for (const SpriteRenderer* each : scene().find_all<SpriteRenderer>()) {
        const std::string& name = each->sprite->name;
        if (!name.starts_with("worlds/")) continue;
        EXPECT_TRUE(name.starts_with("worlds/arena/")) << name;
        ++own;
    }
    EXPECT_GT(own, 20);
}

TEST_F(Waves, HardWavesBeginAtTwelveAndThirtyWavesLeaveNothingBehind) {
    load("waves");
    // Counts objects shortly before the next wave is due and takes off those of the wave object,
    // as waves differ in size. The last 0.2 s complete the 5.1 s pause, so the next wave can be
    // played directly.
    const auto objects_between_waves = [this] {
        clear_wave();
        run(4.9);
        const int count = object_count();
        int in_wave = 0;
        the<destroywave>().object().visit([&in_wave](const SceneObject&) { ++in_wave; });
        run(0.2);
        return count - in_wave;
    };
    const int at_first = objects_between_waves();
    // A wave that fails to clear would leave the count below 30 for ever, hence the second
    // condition.
    while (manager().count < 30 && !HasFailure()) {
        const auto& hard = manager().cloneHARD[std::size_t(manager().a)];
        // Comparing addresses tells whether the wave in play is the hard one the manager made
        // last; this must hold from 12 on and not before.
        EXPECT_EQ(hard == &the<destroywave>().object(), manager().count >= 12);
        play_wave();
    }
    // 29 waves lie between the two measurements, so two objects left behind by each would make 58
    // and break the limit. The last measurement also clears wave 30, which is why 31 is saved.
    EXPECT_LT(objects_between_waves(), at_first + 30);
    EXPECT_EQ(save().get(keys::wave), 31);
    EXPECT_EQ(save().get(keys::high_score), 31);
}

TEST_F(Waves, TheEvilHeroHandsOverToAWorkingHeroWithHisSkills) {
    save().set(keys::hero, 4);
    learn(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    load("waves");
    run(1.2);
    // The hero's own damage with all skills learnt, kept to compare with the evil hero's and with
    // that of the hero who returns.
    const auto own_damage = combat().lightdmg;

    // Set before loading, because the arena takes up the request as it loads and marks it "reset".
    save().set(keys::evil_hero_waves, "onS");
    load("waves");
    EXPECT_EQ(save().get(keys::evil_hero_waves), "reset");
    play_wave();
    EXPECT_TRUE(manager().evilkaveh_onOroff);
    EXPECT_GT(combat().lightdmg, own_damage);

    // A place away from the start, so that the returning hero can be seen to appear where the evil
    // one stood.
    hero().object().position.x = 5;
    clear_wave();
    run(1.2);
    EXPECT_FALSE(manager().evilkaveh_onOroff);
    EXPECT_EQ(scene().find_all<Hero_Movement>().size(), 1);
    EXPECT_EQ(combat().lightdmg, own_damage);
    EXPECT_NEAR(place().x, 5, 1);
    EXPECT_TRUE(touch_point("Jump"));
}

}  // namespace
}  // namespace razmgah
