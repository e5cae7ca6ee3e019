// Dressing the fighter from its look: one whole pass of the look applier over a rig, as a shop's select or a colour
// button runs it, with a record that draws a bow on the back, a shield and a cape.
#include "app/game.hpp"
#include "gear/look_applier.hpp"
#include "measure.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

void dress_the_fighter(benchmark::State& state) {
    Registry registry = game_registry();
    Engine engine{registry, Node::parse("", "settings.yaml"), content_directory()};
    SaveStore& save = engine.save();
    save.set(keys::face_colour(keys::hair_part), "brown");
    save.set(keys::chosen_item(keys::armor_slot), 5);
    save.set(keys::gear_colour(keys::armor_slot), 7);
    save.set(keys::gear_colour(keys::cape_slot), 4);
    save.set(keys::melee_weapon, 18);
    save.set(keys::secondary_weapon, 6);
    custom_head& look = *engine.scene().spawn(engine.content().find_template(Node("look_preview")))->get<custom_head>();
    measure(state, [&] { look.ONSTRT(); });
}
BENCHMARK(dress_the_fighter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace razmgah
