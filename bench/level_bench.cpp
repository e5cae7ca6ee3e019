// The busiest frame of a level: the guardian and a mob around a hero who strikes back, with the whole world awake.
#include "app/game.hpp"
#include "enemies/enemy.hpp"
#include "heroes/hero_movement.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/drawing/window.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/terrain/terrain.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;
constexpr float endless_health = 1e7F;

class Fight {
public:
    Fight() {
        engine.scenes().load("w1");
        engine.run_frame(frame_seconds);
        Scene& scene = engine.scene();
        scene.root().find_below("Deck")->deactivate();
        for (const auto& stretch : scene.find<Terrain>()->object().children()) stretch->activate();

        const Vec2 place = scene.root().find_below("Guardian")->world_position() - Vec2{4, 0};
        auto& hero = *scene.find<Hero_Movement>();
        hero.object().set_world_position(place);
        hero.health = hero.starthealth = endless_health;
        float aside = -4;
        for (const char* kind : {"worm", "goblin", "mushroom", "bat", "swamp_skeleton", "goblin"}) {
            scene.spawn(engine.content().find_template(Node(kind)), place + Vec2{aside += 1.1F, 0});
        }
        scene.root().visit([](SceneObject& object) {
            if (auto* enemy = object.get<Enemy>()) enemy->health = enemy->starthealth = endless_health;
        });
        for (int frame = 0; frame < 180; ++frame) run_frame();
    }

    void run_frame() {
        engine.input().key_down(strike_);
        engine.input().key_up(strike_);
        engine.run_frame(frame_seconds);
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};

private:
    Scancode strike_ = *scancode_named("J");
};

void frame_of_the_busiest_fight(benchmark::State& state) {
    Fight fight;
    measure(state, [&] { fight.run_frame(); });
}
BENCHMARK(frame_of_the_busiest_fight)->Unit(benchmark::kMicrosecond);

// The time here is that of whatever stands in for a graphics card; the figure to watch is the counter.
void drawing_the_busiest_fight(benchmark::State& state) {
    const Vec2 size{1280, 720};
    const Window window({.size = size, .offscreen = true});
    Renderer renderer;
    Fight fight;
    int most = 0;
    measure(state, [&] {
        fight.run_frame();
        renderer.draw(fight.engine, size);
        most = std::max(most, renderer.draw_calls());
    });
    state.counters["most_draw_calls"] = most;
}
BENCHMARK(drawing_the_busiest_fight)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace razmgah
