// A frame of the fight club without drawing: the fighter and an opponent trading blows in the pit.
#include "app/game.hpp"
#include "club/fight_club.hpp"
#include "fighter/player_movement.hpp"
#include "measure.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

constexpr double frame_seconds = 1.0 / 60;
constexpr float endless_health = 1e7F;

class Bout {
public:
    Bout() {
        engine.save().set(keys::carries_sword, true);
        engine.save().set(keys::fight_club_stake, "small");
        engine.scenes().load("fightclub");
        engine.run_frame(frame_seconds);
        // Neither side falls, so that the bout goes on for as long as it is measured.
        for (int frame = 0; frame < 60; ++frame) {
            keep_alive();
            run_frame();
        }
        // Long enough for the opponent to cross the pit and the blows to begin.
        for (int frame = 0; frame < 600; ++frame) run_frame();
    }

    void run_frame() {
        keep_alive();
        engine.input().key_down(strike_);
        engine.input().key_up(strike_);
        engine.run_frame(frame_seconds);
    }

    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};

private:
    void keep_alive() {
        Scene& scene = engine.scene();
        if (auto* fighter = scene.find<playermovement>()) fighter->health = fighter->starthealth = endless_health;
        if (auto* opponent = scene.find<enemy_fightclub>()) {
            opponent->health = opponent->starthealth = endless_health;
        }
    }

    Scancode strike_ = *scancode_named("J");
};

void frame_of_a_club_bout(benchmark::State& state) {
    Bout bout;
    measure(state, [&] { bout.run_frame(); });
}
BENCHMARK(frame_of_a_club_bout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
