// The survival run builds its road a piece at a time: the frame in which a piece is made must stay short, and a long
// run must hold no more than the last few pieces.
#include <chrono>
#include <fstream>
#include <string>

#include "app/game.hpp"
#include "fighter/player_movement.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "shell/tags.hpp"
#include "world/level_manager.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;
constexpr float endless_health = 1e7F;
constexpr int frames_in_a_piece = 30;

double resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// A fighter that cannot die, taken to each new piece as it is made, so that its foes wake and fight.
class Run {
public:
    Run() {
        engine.scenes().load("newmode");
        engine.run_frame(frame_seconds);
        save_fighter();
    }

    // Builds the next piece, and runs the frame that starts it. Returns that frame's wall time in ms.
    double build() {
        const auto start = std::chrono::steady_clock::now();
        engine.scene().find<newmode_mng>()->Create_Env();
        engine.run_frame(frame_seconds);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void walk_into_the_new_piece() {
        const SceneObject* marker = engine.scene().find_tagged(tags::chunk_marker);
        auto* fighter = engine.scene().find<playermovement>();
        if (marker && fighter) fighter->object().set_world_position(marker->world_position() - Vec2{30, 0});
        for (int frame = 0; frame < frames_in_a_piece; ++frame) engine.run_frame(frame_seconds);
        save_fighter();
    }

    std::size_t objects() {
        std::size_t count = 0;
        engine.scene().root().visit([&count](SceneObject&) { ++count; });
        return count;
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};

private:
    void save_fighter() {
        if (auto* fighter = engine.scene().find<playermovement>())
            fighter->health = fighter->starthealth = endless_health;
    }
};

// The time is that of a build and its frame; `slowest_ms` is the worst of them.
void frame_that_builds_a_survival_piece(benchmark::State& state) {
    Run run;
    double slowest = 0;
    measure(state, [&] {
        slowest = std::max(slowest, run.build());
        state.PauseTiming();
        run.walk_into_the_new_piece();
        state.ResumeTiming();
    });
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(frame_that_builds_a_survival_piece)->Iterations(60)->Unit(benchmark::kMicrosecond);

// Each iteration is a stretch of twenty pieces; what is held after the first and after the last is reported.
void twenty_pieces_of_a_survival_run(benchmark::State& state) {
    Run run;
    double first_mib = 0, last_mib = 0;
    std::size_t first_objects = 0, last_objects = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int piece = 0; piece < 20; ++piece) {
            run.build();
            run.walk_into_the_new_piece();
        }
        last_mib = resident_mib();
        last_objects = run.objects();
        if (first_objects == 0) {
            first_mib = last_mib;
            first_objects = last_objects;
        }
    }
    state.counters["objects_after_first"] = double(first_objects);
    state.counters["objects_after_last"] = double(last_objects);
    state.counters["resident_mib_after_first"] = first_mib;
    state.counters["resident_mib_after_last"] = last_mib;
}
BENCHMARK(twenty_pieces_of_a_survival_run)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace razmgah
