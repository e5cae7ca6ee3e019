// Look-ups and waiting routines must cost the same however big the scene is.
#include "app/game.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

class Bystander : public Component {};
class Wanted : public Component {
public:
    TimedRoutine tick_every(float period) {
        while (true) co_await seconds(period);
    }
};

Registry crowd_registry() {
    Registry registry = game_registry();
    registry.add<Bystander>("Bystander");
    registry.add<Wanted>("Wanted");
    return registry;
}

// Many objects, and after them the one that is looked for.
struct Crowd {
    explicit Crowd(std::int64_t size) {
        engine.content().add_templates(
            Node::parse("bystander: {tag: Bystander, Bystander: {}}\n"
                        "wanted: {tag: Wanted, Wanted: {}}\n",
                        "crowd.yaml"));
        for (std::int64_t i = 0; i < size; ++i) spawn("bystander");
        spawn("wanted");
    }
    void spawn(const std::string& name) const { engine.scene().spawn(engine.content().find_template(Node(name))); }

    Registry registry = crowd_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
};

void find_by_tag(benchmark::State& state) {
    const Crowd crowd(state.range());
    measure(state, [&] { benchmark::DoNotOptimize(crowd.engine.scene().find_tagged("Wanted")); });
}
BENCHMARK(find_by_tag)->ArgName("objects")->RangeMultiplier(10)->Range(10, 10'000);

void find_by_type(benchmark::State& state) {
    const Crowd crowd(state.range());
    measure(state, [&] { benchmark::DoNotOptimize(crowd.engine.scene().find<Wanted>()); });
}
BENCHMARK(find_by_type)->ArgName("objects")->RangeMultiplier(10)->Range(10, 10'000);

// A whole frame. The routines wait from 1 to 60 seconds, over and over, so some wake in every frame.
void frame_with_waiting_routines(benchmark::State& state) {
    Crowd crowd(0);
    Wanted& owner = *crowd.engine.scene().find<Wanted>();
    for (std::int64_t i = 0; i < state.range(); ++i) owner.tick_every(mix(1, 60, float(i) / float(state.range())));
    measure(state, [&] { crowd.engine.run_frame(1.0 / 60); });
}
BENCHMARK(frame_with_waiting_routines)->ArgName("routines")->Arg(0)->Arg(10'000);

}  // namespace
}  // namespace razmgah
