// The fighter's skill screen holds nine trees with a page for every node: from the touch that opens it, its first
// frame must be on the screen within a tenth of a second.
#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/drawing/window.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;

// Over the menu, as the player opens it; the time of drawing is that of whatever stands in for a graphics card.
void open_screen_to_its_first_frame(benchmark::State& state, const char* page_name) {
    const Vec2 size{1280, 720};
    const Window window({.size = size, .offscreen = true});
    Renderer renderer;
    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    engine.scenes().load("menu");
    engine.run_frame(frame_seconds);
    const Template page = engine.content().find_template(Node(page_name));
    measure(state, [&] {
        SceneObject* opened = engine.scene().spawn(page);
        engine.run_frame(frame_seconds);
        renderer.draw(engine, size);
        state.PauseTiming();
        opened->destroy();
        engine.run_frame(frame_seconds);
        state.ResumeTiming();
    });
}
BENCHMARK_CAPTURE(open_screen_to_its_first_frame, fighter_skills, "fighter_skills_page")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen_to_its_first_frame, hero_skills, "skills_page")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace razmgah
