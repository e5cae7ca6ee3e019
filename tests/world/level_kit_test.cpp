// The kit that worlds are laid from, and the rules that every world keeps.

#include "enemies/enemy.hpp"
#include "enemies/props.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/terrain/terrain.hpp"
#include "support/stage.hpp"
#include "world/checkpoints.hpp"
#include "world/watchers.hpp"

namespace razmgah {
namespace {

class LevelKit : public Stage {
protected:
    void wake_all_stretches() {
        for (const auto& stretch : the<Terrain>().object().children()) stretch->activate();
    }
};

TEST_F(LevelKit, ADeathWatcherFiresOnceEvenWhenItsPropIsGone) {
    stage(R"(
- {name: Lamp, active: false}
- {name: Gate, active: false}
- {use: goblin, ondeath: {sec: 1, thishappend: toggle Lamp}}
- {use: koze, ondeath: {sec: 1, classes: obj, thishappend: toggle Gate}})");
    run(2);
    get<Enemy>("goblin").takedamageFRAG(1000);
    the<enemyobject>().takedamage(1000);
    run(0.9);
    EXPECT_FALSE(object("Lamp").active() || object("Gate").active());
    run(0.2);
    for (int frame = 0; frame < 90; ++frame) {
        run_frames(1);
        ASSERT_TRUE(object("Lamp").active() && object("Gate").active());
    }
    EXPECT_EQ(scene().find<ondeath>(), nullptr);
}

class EveryWorld : public LevelKit, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(LevelKit, EveryWorld, testing::Values("w1", "w2", "w3", "w4", "w5", "w6", "wend"),
                         [](const auto& world) { return world.param; });

TEST_P(EveryWorld, AtEveryCheckpointTheHeroIsLeftAloneAndTheBackdropFillsTheWidestScreen) {
    engine.screen_size = {1680, 720};
    load(GetParam());
    wake_all_stretches();
    std::vector<Vec2> starts{the<Hero_Movement>().object().world_position()};
    for (const checkpoint* each : scene().find_all<checkpoint>()) starts.push_back(each->object().world_position());
    ASSERT_GT(starts.size(), 4U);

    for (const Vec2 start : starts) {
        SCOPED_TRACE(start.x);
        the<CHECKPOINTMNG>().lastcheckpoinpos = start;
        load(GetParam());
        const Rect view = the<Camera>().visible_rect();
        for (const char* layer : {"far", "middle", "near", "Valley", "front"}) {
            const auto& copies = object(layer).children();
            EXPECT_LT(copies[0]->get<SpriteRenderer>()->bounds().min.x, view.min.x);
            EXPECT_GT(copies[1]->get<SpriteRenderer>()->bounds().max.x, view.max.x);
        }
        run(6);
        const auto& hero = the<Hero_Movement>();
        EXPECT_NEAR(distance(hero.object().world_position(), start), 0, 0.1);
        EXPECT_EQ(hero.health, hero.starthealth);
        scene().root().visit([start](SceneObject& other) {
            const auto* enemy = other.get<Enemy>();
            if (!enemy || !other.active()) return;
            EXPECT_GT(distance(other.world_position(), start), enemy->angerrange) << other.name() << " is awake";
        });
    }
}

}  // namespace
}  // namespace razmgah
