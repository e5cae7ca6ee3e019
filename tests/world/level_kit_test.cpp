// The kit that worlds are laid from, and the rules that every world keeps.

#include "enemies/enemy.hpp"
#include "enemies/props.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/physics/physics.hpp"
#include "platform/terrain/terrain.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/ui.hpp"
#include "roster/perk_deck.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"
#include "support/stage.hpp"
#include "world/checkpoints.hpp"
#include "world/watchers.hpp"

namespace razmgah {
namespace {

class LevelKit : public Stage {
protected:
    // Activates each direct child of the terrain's object. The tests for every world call this
    // after the first load, before they gather the checkpoints.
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
    // Just short of the one second both watchers wait; the 0.2 that follows brings it to 1.1.
    run(0.9);
    EXPECT_FALSE(object("Lamp").active() || object("Gate").active());
    run(0.2);
    // The action is a toggle, so a second firing would switch the object off again. Checking each
    // of the 90 frames catches that even if a third firing put it back on.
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
    // The widest of the sizes that EveryScreen uses, about 2.33 to 1, which shows the most
    // backdrop at the sides.
    engine.screen_size = {1680, 720};
    load(GetParam());
    wake_all_stretches();
    // The hero's own start comes first and the checkpoints follow, so a size above 4 means at
    // least four checkpoints in the world.
    std::vector<Vec2> starts{the<Hero_Movement>().object().world_position()};
    for (const checkpoint* each : scene().find_all<checkpoint>()) starts.push_back(each->object().world_position());
    ASSERT_GT(starts.size(), 4U);

    for (const Vec2 start : starts) {
        SCOPED_TRACE(start.x);
        // The position is written before the reload, because the hero is placed while the scene
        // loads.
        the<CHECKPOINTMNG>().lastcheckpoinpos = start;
        load(GetParam());
        const Rect view = the<Camera>().visible_rect();
        for (const char* layer : {"far", "middle", "near", "Valley", "front"}) {
            const auto& copies = object(layer).children();
            // The first copy of each layer must reach past the left edge of the view, and the
            // second past the right edge.
            EXPECT_LT(copies[0]->get<SpriteRenderer>()->bounds().min.x, view.min.x);
            EXPECT_GT(copies[1]->get<SpriteRenderer>()->bounds().max.x, view.max.x);
        }
        // Six seconds give anything close by the time to push or hurt the hero, who must still
        // stand within 0.1 of the start with full health.
        run(6);
        const auto& hero = the<Hero_Movement>();
        EXPECT_NEAR(distance(hero.object().world_position(), start), 0, 0.1);
        EXPECT_EQ(hero.health, hero.starthealth);
        scene().root().visit([start](SceneObject& other) {
            const auto* enemy = other.get<Enemy>();
            if (!enemy || !other.active()) return;
            // An enemy exactly at its anger range already counts as awake, so the distance has to
            // be greater. Inactive enemies are passed over.
            EXPECT_GT(distance(other.world_position(), start), enemy->angerrange) << other.name() << " is awake";
        });
    }
}

// The top of the HUD's lower band of controls, in screen pixels.
float top_of_controls(const Engine& engine) {
    // Climbs from the object itself through its parents until one has the HUD's tag; reaching the
    // root without it means the control belongs to some other canvas.
    const auto in_hud = [](const SceneObject* object) {
        for (; object; object = object->parent()) {
            if (object->has_tag(tags::hud_canvas)) return true;
        }
        return false;
    };
    const Vec2 design = engine.ui().design_size();
    // Starting at the bottom edge means that a HUD with no controls in its lower half leaves the
    // whole screen free.
    float top = design.y;
    for (const ControlInfo& control : engine.ui().controls()) {
        // In the design's coordinates y grows downwards, so the smallest y is the highest edge. A
        // control that starts in the upper half is left out even if it reaches below the middle.
        if (control.rect.min.y > design.y / 2 && in_hud(&control.control->object())) {
            top = std::min(top, control.rect.min.y);
        }
    }
    // Scaled from design units to screen pixels, to be compared with what Camera::to_screen gives.
    return engine.ui().to_screen({0, top}).y;
}

// The lowest floor of the world that is at least five cells wide, with room above it for a hero and nothing on it
// that could be stood on instead, such as quicksand or an elevator.
Vec2 lowest_floor(const Terrain& terrain, int length, const Physics& physics) {
    const Vec2 origin = terrain.object().world_position();
    // A floor cell is solid with two open cells above it. The circle sits in the middle of the
    // first open cell and finds ground colliders that the terrain's own cells do not show.
    const auto is_floor = [&](int x, int y) {
        return terrain.is_solid({x, y}) && !terrain.is_solid({x, y + 1}) && !terrain.is_solid({x, y + 2}) &&
               physics.overlap_circle(origin + Vec2{float(x) + 0.5F, float(y) + 1.5F}, 0.4F, {layers::ground}).empty();
    };
    // The height of 1e6 stands for "nothing found yet": the outer loop goes up row by row and
    // stops once a real height replaces it. If none of the 40 rows has a wide enough floor, this
    // value is returned.
    Vec2 lowest{0, 1e6F};
    for (int y = 0; y < 40 && lowest.y > 1e5F; ++y) {
        for (int x = 0, run = 0; x < length; ++x) {
            run = is_floor(x, y) ? run + 1 : 0;
            if (run == 5) {
                // The middle of the five cells, on top of them: a run over cells 2 to 6 ends at x
                // = 6 and gives 4.5, halfway between 2 and 7.
                lowest = origin + Vec2{float(x) - 1.5F, float(y) + 1};
                break;
            }
        }
    }
    return lowest;
}

class EveryScreen : public LevelKit, public testing::WithParamInterface<std::tuple<const char*, Vec2>> {};
INSTANTIATE_TEST_SUITE_P(LevelKit, EveryScreen,
                         testing::Combine(testing::Values("w1", "w2", "w3", "w4", "w5", "w6", "wend", "waves"),
                                          testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720})),
                         [](const auto& info) {
                             // Builds names such as w1_1024x768, since a test name may hold only
                             // letters, digits and underscores.
                             const Vec2 size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(int(size.x)) + "x" +
                                    std::to_string(int(size.y));
                         });

// On every kind of floor, even the lowest, the hero's feet and a strip of the ground under them are framed above the
// thumbs' buttons.
TEST_P(EveryScreen, TheGroundUnderTheHeroIsFramedAboveTheControls) {
    const auto& [world, size] = GetParam();
    engine.screen_size = size;
    load(world);
    wake_all_stretches();
    // The right limit of the chasing camera serves as the number of columns to search for a floor.
    const int length = int(get<VirtualCamera>("Chase").bounds.max.x);
    std::vector<Vec2> places{the<Hero_Movement>().object().world_position(),
                             lowest_floor(the<Terrain>(), length, engine.physics())};
    for (const checkpoint* each : scene().find_all<checkpoint>()) places.push_back(each->object().world_position());

    for (const Vec2 place : places) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        // A scene may have no holder. The hero then starts where the scene puts him, and the
        // height check below still compares him with this place.
        if (auto* manager = CHECKPOINTMNG::instance(scene())) manager->lastcheckpoinpos = place;
        load(world);
        if (auto* deck = scene().find<Perk_Deck>()) deck->pick(0);
        run(2.5);
        const Vec2 feet = the<Hero_Movement>().object().world_position();
        // Only the height is compared. It is an ASSERT because the framing of a hero who stands
        // elsewhere would say nothing about this floor.
        ASSERT_NEAR(feet.y, place.y, 0.1);
        const Camera& camera = the<Camera>();
        // Half a world unit in pixels: the screen's height over the view's height is the pixels
        // per unit, so a view 10 units high on a 720 pixel screen would give 36. Screen y grows
        // downwards, so adding it goes below the feet.
        const float strip = 0.5F * size.y / camera.view_height();  // the bright lip of the ground, and some below it
        EXPECT_LT(camera.to_screen(feet).y + strip, top_of_controls(engine));
    }
}

}  // namespace
}  // namespace razmgah
