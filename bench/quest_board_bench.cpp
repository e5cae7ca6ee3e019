// The quest board is the largest screen: it must open and scroll without a hitch.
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

struct Board {
    // Adds another page to the scene at each call; closing it is left to the caller.
    SceneObject& open() const { return *engine.scene().spawn(page); }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    // Declared last because it is looked up through the engine, which in turn is built from the
    // registry.
    Template page = engine.content().find_template(Node("quests_page"));
};

void open_and_close_quest_board(benchmark::State& state) {
    const Board board;
    measure(state, [&] {
        board.open().destroy();
        // No frame runs in this loop, so the destroyed page is freed here, within the measured
        // step.
        board.engine.scene().free_doomed();
    });
}
BENCHMARK(open_and_close_quest_board)->Unit(benchmark::kMillisecond);

void lay_out_longest_quest_list(benchmark::State& state) {
    const Board board;
    const SceneObject& page = board.open();
    // General gives way to Kills once, before the timing starts, so each step only lays out the
    // same page again.
    page.find_below("General")->deactivate();
    page.find_below("Kills")->activate();
    measure(state, [&] { benchmark::DoNotOptimize(lay_out(board.engine.scene(), {1280, 720}, LayoutFor::drawing)); });
}
BENCHMARK(lay_out_longest_quest_list)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
