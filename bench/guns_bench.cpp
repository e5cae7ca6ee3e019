// A gunfight in the camp: the fighter, ten watchmen on their rounds, and thirty shots always in flight.
#include "app/game.hpp"
#include "enemies/enemy.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;
constexpr float endless = 1e7F;
constexpr std::size_t shots_in_flight = 30;
constexpr int foes = 10;

class Gunfight {
public:
    Gunfight() {
        engine.save().set(keys::carries_staff, false);
        engine.save().set(keys::carries_musket, true);
        engine.save().set(keys::secondary_weapon, 11);
        engine.scenes().load("camp");
        for (int frame = 0; frame < 90; ++frame) engine.run_frame(frame_seconds);
        Scene& scene = engine.scene();
        fighter_ = scene.find<playermovement>();
        fighter_->health = fighter_->starthealth = endless;
        const Vec2 place = fighter_->object().world_position();
        // Ten watchmen on their rounds, each with its sight and the alarm that it would sound.
        engine.content().add_templates(
            Node::parse("{watchman: {use: guard, children: [{name: Alarm, use: watch_alarm}]}}", "bench.yaml"));
        for (int foe = 0; foe < foes; ++foe) {
            scene.spawn(engine.content().find_template(Node("watchman")), place + Vec2{8.0F + 1.2F * float(foe), 0});
        }
        scene.root().visit([](SceneObject& object) {
            if (auto* enemy = object.get<Enemy>()) enemy->health = enemy->starthealth = endless;
        });
        for (int frame = 0; frame < 120; ++frame) run_frame();
    }

    // Tops the shots up to thirty, as a volley would, and runs one frame.
    void run_frame() {
        while (engine.scene().find_all<bullet>().size() < shots_in_flight) fighter_->Fire();
        engine.run_frame(frame_seconds);
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};

private:
    playermovement* fighter_ = nullptr;
};

void frame_of_a_gunfight(benchmark::State& state) {
    Gunfight fight;
    measure(state, [&] { fight.run_frame(); });
    state.counters["shots"] = double(fight.engine.scene().find_all<bullet>().size());
}
BENCHMARK(frame_of_a_gunfight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
