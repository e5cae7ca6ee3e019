// A crowd of walkers must leave most of a frame to the rest of the game.
#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

constexpr int walker_count = 200;
constexpr int steps_between_turns = 100;

// The walkers pass through each other, but each one's trigger notices its neighbours.
struct Parade {
    Parade() {
        // The map is 440 characters wide; the walkers start at x 0 to 398 and the ground at -20,
        // which at one unit a character leaves about 20 to spare at either end.
        const std::string floor(walker_count * 2 + 40, '#');
        // Layer 1, the walkers' own, is paired with 0 and with 2, the layer of Reach, but not with
        // itself.
        engine.physics().configure(Node::parse("{gravity: [0, -30], touching: {1: [0, 2]}}", "rules"), registry);
        engine.content().add_templates(Node::parse(R"(
parade_walker:
  layer: 1
  Rigidbody: {freeze_rotation: true}
  CircleCollider: {radius: 0.3, offset: [0, 0.3]}
  BoxCollider: {size: [0.5, 1], offset: [0, 0.9]}
  children: [{name: Reach, layer: 2, at: [0.8, 0.7], CircleCollider: {trigger: true}}]
parade_ground: {Terrain: {}, children: [{name: Floor, TerrainSection: {map: ")" +
                                                       floor + "\"}}]}",
                                                   "parade.yaml"));
        spawn("parade_ground", {-20, -1});
        for (int i = 0; i < walker_count; ++i) {
            walkers.push_back(spawn("parade_walker", {float(i) * 2, 0})->get<Rigidbody>());
        }
    }

    SceneObject* spawn(const std::string& name, Vec2 position) const {
        return engine.scene().spawn(engine.content().find_template(Node(name)), position);
    }

    void step() {
        // The number goes up by one every 100 steps and again for each walker, so neighbours head
        // opposite ways: in steps 0 to 99 walker 0 goes right and walker 1 left, and from step 100
        // the other way round.
        int turns = steps++ / steps_between_turns;
        for (Rigidbody* walker : walkers) {
            const float facing = turns++ % 2 == 0 ? 1 : -1;
            walker->velocity.x = 3 * facing;
            // The flip carries Reach over to the side the walker now faces, from 0.8 to -0.8.
            walker->object().scale.x = facing;
        }
        engine.physics().step();
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    std::vector<Rigidbody*> walkers;
    int steps = 0;
};

void physics_step_of_200_walkers(benchmark::State& state) {
    Parade parade;
    measure(state, [&] { parade.step(); });
}
BENCHMARK(physics_step_of_200_walkers)->Unit(benchmark::kMicrosecond);

void overlap_circle_among_200_walkers(benchmark::State& state) {
    const Parade parade;
    // No step runs here, so the walkers stand as spawned: the circle spans x 99 to 101, around
    // walker 50 at x 100 and clear of those at 98 and 102.
    measure(state, [&] { benchmark::DoNotOptimize(parade.engine.physics().overlap_circle({100, 1}, 1, {1})); });
}
BENCHMARK(overlap_circle_among_200_walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
