// A frame in which every enemy chases: its cost must grow no faster than their number.
#include <fmt/core.h>

#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;
constexpr int frames_between_turns = 240;
constexpr float out_of_reach = 600;

// The quarry leaps from one end of the road to the other, so that nobody ever catches up with it.
void frame_of_chasing_enemies(benchmark::State& state) {
    const Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    engine.content().add_templates(Node::parse(fmt::format(R"(
chase:
  children:
    - {{name: Road, layer: ground, at: [-50, -1], Terrain: {{}}, children: [{{name: Floor, TerrainSection: {{map: "{}"}}}}]}}
    - {{name: Quarry, tag: Player}}
    - {{repeat: 1..{}, use: goblin, at: [$(item * 1.5), 0], EnemyBase: {{angerrange: 5000}}}}
)",
                                                           std::string(400, '#'), state.range(0)),
                                               "chase.yaml"));
    SceneObject* quarry = engine.scene().spawn(engine.content().find_template(Node("chase")))->find_below("Quarry");
    int frames = 0;
    measure(state, [&] {
        quarry->position.x = frames++ / frames_between_turns % 2 == 0 ? out_of_reach : -out_of_reach;
        engine.run_frame(frame_seconds);
    });
}
BENCHMARK(frame_of_chasing_enemies)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
