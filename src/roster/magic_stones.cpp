/*
 * Runs a panel on which stones are put into five slots. Its operations write the save first and
 * then call UpdateOnBuy, which reads the slots back into held and redraws them. The save is
 * therefore the lasting state, and held is a copy that equip, take_out and ClearAll consult.
 * Stones and slots count from 0 in this code, while slot values skip the empty one.
 */
#include "roster/magic_stones.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr int levels_per_slot = 20;
constexpr int first_crystal_stone = 11;
constexpr int crystal_count = 10;

// The values step over the one that means "empty".
constexpr int slot_value(int stone) {
    // With an empty value of e, stone e - 1 keeps its number and stone e is saved as e + 1, so no
    // stone can read as an empty slot.
    return stone < keys::empty_stone_slot ? stone : stone + 1;
}

// The crystals' stones lie between those of hero 10 and hero 11.
FlagKey unlock_key(int stone) {
    // Stones 0 to 10 go by hero number, 11 to 20 are crystals 0 to 9, and 21 to 23 belong to
    // heroes 11 to 13: stone 21 gives 21 - 10 = 11.
    if (stone < first_crystal_stone) return keys::hero_tree_complete(stone);
    const int crystal = stone - first_crystal_stone;
    return crystal < crystal_count ? keys::crystal_owned(crystal) : keys::hero_tree_complete(stone - crystal_count);
}

IntKey slot_key(int slot) {
    return keys::stone_slot(slot + 1);
}

bool is_shown(const SceneObject* object) {
    return object && object->active_self();
}

}  // namespace

void magicstone::describe(Schema<magicstone>& schema) {
    schema.field("mgslock", &magicstone::mgslock);
    schema.field("mgsopen", &magicstone::mgsopen);
    schema.field("FULLORLOCK", &magicstone::FULLORLOCK);
    schema.field("Holderpic", &magicstone::Holderpic);
    schema.field("errorsnd", &magicstone::errorsnd);
    // Each family can be set as one list, or member by member.
    schema.field("remove_buttons", &magicstone::remove_buttons);
    schema.fields("mgs_clear{}", &magicstone::remove_buttons, 1);
    schema.field("labels", &magicstone::labels);
    schema.fields("mgs{}txt", &magicstone::labels, 1);
    schema.field("slot_pictures", &magicstone::slot_pictures);
    schema.fields("Holderpic{}", &magicstone::slot_pictures, 1);
    schema.field("slot_locks", &magicstone::slot_locks);
    schema.fields("holderlock{}", &magicstone::slot_locks, 1);
    schema.lettered_fields(&magicstone::held, 'a');

    schema.operation("UpdateOnBuy", &magicstone::UpdateOnBuy);
    schema.operation("ClearAll", &magicstone::ClearAll);
    for (int stone = 0; stone < stone_count; ++stone) {
        // The two names count differently: mgs{}Set carries the slot value and Clear{} the plain
        // stone number, though both lambdas pass on the stone.
        schema.operation(numbered("mgs{}Set", slot_value(stone)), [stone](magicstone& self) { self.equip(stone); });
        schema.operation(numbered("Clear{}", stone), [stone](magicstone& self) { self.take_out(stone); });
    }
}

void magicstone::UpdateOnBuy() {
    for (int slot = 0; slot < stone_slot_count; ++slot) refresh_slot(slot);
    for (int stone = 0; stone < stone_count; ++stone) {
        if (save().get(unlock_key(stone))) {
            entry(mgslock, stone).deactivate();
            entry(mgsopen, stone).activate();
        }
        if (save().get(keys::stone_equipped(stone))) set_equipped(stone, true);
    }
}

void magicstone::equip(int stone) {
    // A shown remove button marks the stone as equipped already, so the loop is skipped and the
    // refusal below follows.
    for (int slot = 0; slot < stone_slot_count && !is_shown(remove_buttons[stone]); ++slot) {
        if (held[slot] != keys::empty_stone_slot || is_shown(slot_locks[slot])) continue;
        set_equipped(stone, true);
        save().set(slot_key(slot), slot_value(stone));
        UpdateOnBuy();
        return;
    }
    FULLORLOCK.activate();
    play(errorsnd);
}

void magicstone::take_out(int stone) {
    const auto holder = std::ranges::find(held, slot_value(stone));
    if (holder == held.end()) return;
    set_equipped(stone, false);
    save().set(slot_key(int(holder - held.begin())), keys::empty_stone_slot);
    UpdateOnBuy();
}

void magicstone::ClearAll() {
    // A panel that is empty already returns before any save is written.
    if (std::ranges::count(held, keys::empty_stone_slot) == stone_slot_count) return;
    for (int stone = 0; stone < stone_count; ++stone) set_equipped(stone, false);
    for (int slot = 0; slot < stone_slot_count; ++slot) save().set(slot_key(slot), keys::empty_stone_slot);
    UpdateOnBuy();
}

// Keeps the saved flag, the label and the remove button in step; equip relies on the button to
// tell whether a stone is in use.
void magicstone::set_equipped(int stone, bool equipped) {
    save().set(keys::stone_equipped(stone), equipped);
    label_choice(labels[stone], equipped);
    remove_buttons[stone].set_active(equipped);
}

void magicstone::refresh_slot(int slot) {
    held[slot] = save().get(slot_key(slot));
    if (auto* image = slot_pictures[slot].component<Image>()) {
        image->sprite = entry(Holderpic, held[slot]);
        image->set_enabled(image->sprite && held[slot] != keys::empty_stone_slot);
    }
    // Slot 0 opens at level 20, slot 1 at 40 and slot 4 at 100.
    if (save().get(keys::player_level) >= levels_per_slot * (slot + 1)) slot_locks[slot].deactivate();
}

}  // namespace razmgah
