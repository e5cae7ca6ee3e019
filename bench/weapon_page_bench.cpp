// The weapon page must show its first frame well within a tenth of a second of the touch that opens it: made from
// its template with all 36 rows, started, and run for one frame.
#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/layout.hpp"

namespace razmgah {
namespace {

void open_weapon_page(benchmark::State& state) {
    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    const Template page = engine.content().find_template(Node("weapon_page"));
    measure(state, [&] {
        SceneObject& opened = *engine.scene().spawn(page);
        engine.run_frame(1.0 / 60);
        benchmark::DoNotOptimize(lay_out(engine.scene(), {1280, 720}, LayoutFor::drawing));
        opened.destroy();
        engine.scene().free_doomed();
    });
}
BENCHMARK(open_weapon_page)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace razmgah
