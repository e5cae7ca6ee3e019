// The busiest frame of a level: the guardian and a mob around a hero who strikes back, with the whole world awake. And
// a frame of a run through a busy part of a level, in the forest and in the fighter's first story level.
#include "app/game.hpp"
#include "enemies/enemy.hpp"
#include "fighter/player_movement.hpp"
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

// The player, who cannot die, is put at the start of a busy part and holds the stick right, jumping every two thirds of
// a second, for 7.5 s. A level laid in stretches wakes those near the player, as in play; one laid as a single stretch
// is awake throughout. Each lap loads the level afresh, out of the timing, so that every lap meets the same traps, foes
// and coins.
class Run {
public:
    Run(const char* scene, Vec2 start) : scene_(scene), start_(start) {
        engine.screen_size = {1280, 720};
        // The first scene's first frame writes the first run's values, the speeds among them.
        engine.scenes().load(engine.content().scene_names().front());
        engine.run_frame(frame_seconds);
        start_lap();
    }

    void start_lap() {
        engine.scenes().load(scene_);
        engine.run_frame(frame_seconds);
        Scene& scene = engine.scene();
        // A world holds its play until a card is picked.
        if (SceneObject* deck = scene.root().find_below("Deck")) deck->deactivate();
        // The fighter takes its controls half a second after the start.
        for (int frame = 0; frame < 60; ++frame) engine.run_frame(frame_seconds);
        put_at_start(scene.find<Hero_Movement>());
        put_at_start(scene.find<playermovement>());
        engine.input().key_down(right_);
        frame_ = 0;
    }

    bool lap_over() const { return frame_ >= lap_frames; }

    void run_frame() {
        if (frame_ % jump_frames == 0) engine.input().key_down(jump_);
        if (frame_ % jump_frames == 1) engine.input().key_up(jump_);
        engine.run_frame(frame_seconds);
        ++frame_;
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};

private:
    static constexpr int lap_frames = 450;
    static constexpr int jump_frames = 40;

    template <class Player>
    void put_at_start(Player* player) const {
        if (!player) return;
        player->object().set_world_position(start_);
        player->health = player->starthealth = endless_health;
    }

    const char* scene_;
    Vec2 start_;
    int frame_ = 0;
    Scancode right_ = *scancode_named("D");
    Scancode jump_ = *scancode_named("Space");
};

void frame_of_a_run(benchmark::State& state, const char* scene, Vec2 start) {
    Run run(scene, start);
    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (run.lap_over()) {
            state.PauseTiming();
            run.start_lap();
            state.ResumeTiming();
        }
        const std::size_t before = allocations();
        run.run_frame();
        allocated += allocations() - before;
    }
    state.counters["allocations"] = {double(allocated), benchmark::Counter::kAvgIterations};
}
// The same run, drawn. The CPU time is the main thread's: the game's own work, building the frame's vertices and
// handing them to whatever stands in for a graphics card, which with a software renderer sets up every triangle there.
void drawn_frame_of_a_run(benchmark::State& state, const char* scene, Vec2 start) {
    const Vec2 size{1280, 720};
    Window window({.size = size, .offscreen = true});
    Renderer renderer;
    Run run(scene, start);
    double vertices = 0;
    double triangles = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (run.lap_over()) {
            state.PauseTiming();
            run.start_lap();
            state.ResumeTiming();
        }
        run.run_frame();
        renderer.draw(run.engine, size);
        window.present();
        vertices += double(renderer.vertices());
        triangles += double(renderer.triangles());
    }
    state.counters["vertices"] = {vertices, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(drawn_frame_of_a_run, w1_swamp, "w1", Vec2{312, 8})->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawn_frame_of_a_run, lvl1_wharf, "lvl1", Vec2{267, 1})->MinTime(2)->Unit(benchmark::kMillisecond);

// The forest's swamp, with its skeletons in the mud; the wharf of the fighter's first level, from under the fallen slab
// past two crags that drop their rocks, a spike trap and a heal, to the quay's crate.
BENCHMARK_CAPTURE(frame_of_a_run, w1_swamp, "w1", Vec2{312, 8})->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_of_a_run, lvl1_wharf, "lvl1", Vec2{267, 1})->MinTime(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
