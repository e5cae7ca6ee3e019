/*
 * Moves wood, cloth and stone into the save and shows what is there. Shop and pick-ups both add to
 * the same keys, and the counters read those keys again at every update, so they need no message
 * when a stock changes. The shop goes through purchase first, whereas a pick-up asks for nothing
 * but the player's touch.
 */
#include "camp/materials.hpp"

#include "camp/buildings.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/contacts.hpp"
#include "shell/currency.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {

// "IRON" is stone.
const std::array<RESOURCESHOP::Pack, 12> RESOURCESHOP::packs{{
    {"IRONSMALL", keys::stone, 60, 25},
    {"IRONMED", keys::stone, 100, 50},
    {"IRONBIG", keys::stone, 190, 100},
    {"IRONHUGE", keys::stone, 415, 250},
    {"CLOTHSMALL", keys::cloth, 40, 50},
    {"CLOTHMED", keys::cloth, 60, 100},
    {"CLOTHBIG", keys::cloth, 125, 250},
    {"CLOTHHUGE", keys::cloth, 230, 500},
    {"WOODSMALL", keys::wood, 40, 50},
    {"WOODMED", keys::wood, 60, 100},
    {"WOODBIG", keys::wood, 125, 250},
    {"WOODHUGE", keys::wood, 230, 500},
}};

void RESOURCESHOP::describe(Schema<RESOURCESHOP>& schema) {
    describe_store(schema);
    for (const Pack& pack : packs) {
        // The lambda refers to the pack in the static table, so that table must not become a local
        // one.
        schema.operation(std::string(pack.name) + "buying", [&pack](RESOURCESHOP& self) { self.buy(pack); });
    }
}

// The material is added only after purchase succeeds: IRONSMALL asks 60 and then adds 25 stone.
void RESOURCESHOP::buy(const Pack& pack) {
    if (!fighter_present(scene())) return refuse();
    if (!purchase(pack.price, keys::materials_bought)) return;
    save().add(pack.material, pack.amount);
}

void BaseMaterials::describe(Schema<BaseMaterials>& schema) {
    schema.field("type", &BaseMaterials::type);
    schema.field("wood", &BaseMaterials::wood);
    schema.field("cloth", &BaseMaterials::cloth);
    schema.field("stone", &BaseMaterials::stone);
    schema.field("meghdar", &BaseMaterials::meghdar);
}

void BaseMaterials::on_trigger_enter(Collider& other) {
    // The object is inactive once it has given its material, so a further contact that still
    // arrives gives nothing.
    if (!is_player(other) || !object().active()) return;
    // The stocks are read at the touch, not earlier, since another pick-up or a purchase may have
    // changed them. With 30 wood saved and meghdar 5, type "w" writes 35.
    wood = save().get(keys::wood);
    cloth = save().get(keys::cloth);
    stone = save().get(keys::stone);
    // The pop-up names the material by its key, since its "c" is the coins'.
    std::string_view shown;
    if (type == "w") {
        save().set(keys::wood, wood += meghdar);
        shown = keys::wood.name();
    } else if (type == "c") {
        save().set(keys::cloth, cloth += meghdar);
        shown = keys::cloth.name();
    } else if (type == "s") {
        save().set(keys::stone, stone += meghdar);
        shown = keys::stone.name();
    }
    if (auto* pop_up = scene().find<materialshower>()) {
        if (!shown.empty()) pop_up->materialmodel = std::string(shown);
        pop_up->NOTIF();
    }
    object().deactivate();
}

void MaterialManager::describe(Schema<MaterialManager>& schema) {
    schema.field("text0", &MaterialManager::text0);
    schema.field("text1", &MaterialManager::text1);
    schema.field("text2", &MaterialManager::text2);
    schema.field("text3", &MaterialManager::text3);
}

void MaterialManager::update() {
    show_number(text0, save().get(keys::wood));
    show_number(text1, save().get(keys::cloth));
    show_number(text2, save().get(keys::stone));
    show_number(text3, save().get(keys::main_hall_level));
}

}  // namespace razmgah
