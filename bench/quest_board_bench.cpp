// The quest board is the largest screen: it must open without a hitch.
#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

void open_and_close_quest_board(benchmark::State& state) {
    const Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    const Template board = engine.content().find_template(Node("quests_page"));
    measure(state, [&] {
        engine.scene().spawn(board)->destroy();
        engine.scene().free_doomed();
    });
}
BENCHMARK(open_and_close_quest_board)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace razmgah
