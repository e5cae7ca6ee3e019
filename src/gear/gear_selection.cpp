#include "gear/gear_selection.hpp"

#include <algorithm>
#include <vector>

#include "gear/colour_buttons.hpp"
#include "gear/look_seam.hpp"
#include "gear/weight_rule.hpp"
#include "platform/content/content.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/gear.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr std::nullopt_t none = std::nullopt;

// A cape is known by its colour alone, and colour 0 is no cape.
constexpr GearRow capes[] = {
    {"CAPEEMPTY", none, 0, 0, true}, {"CAPE0", none, 1, 2},     {"CAPE1", none, 4, 2.5F},
    {"CAPE2", none, 8, 2},           {"CAPE3", none, 12, 1.5F},
};

constexpr GearRow armours[] = {
    {"ARMOR000", 0, 0, 2},  {"ARMOR00", 1, 3, 1.5F},     {"ARMOR0", 2, 8, 5},   {"ARMOR1", 3, 11, 4},
    {"ARMOR2", 4, 13, 5},   {"ARMOR3", 5, 15, 4.5F},     {"ARMOR4", 6, 18, 7},  {"ARMOR5", 7, 22, 6.5F},
    {"ARMOR6", 8, 25, 9},   {"ARMOR7", 9, 28, 9},        {"ARMOR8", 10, 32, 6}, {"ARMOR9", 11, 35, 3},
    {"ARMOR10", 12, 37, 4}, {"ARMORREW1", 13, 40, 7.5F},
};

// Picture 0 is the bare hands.
constexpr GearRow gloves[] = {
    {"GLOVEEMPTY", 0, 0, 0, true, "GLOVEEMPTY"},
    {"GLOVE000", 1, 1, 1},
    {"GLOVE00", 2, 3, 1},
    {"GLOVE0", 3, 7, 0.5F},
    {"GLOVE1", 4, 11, 1.5F},
    {"GLOVE2", 5, 15, 1.5F},
    {"GLOVE3", 6, 18, 1},
    {"GLOVE4", 7, 22, 2.5F},
    {"GLOVE5", 8, 25, 2.5F},
    {"GLOVE6", 9, 29, 2},
    {"GLOVE7", 10, 32, 3},
    {"GLOVE8", 11, 35, 1.5F},
    {"GLOVE9", 12, 38, 2.5F},
    {"GLOVE10", 13, 41, 1.5F},
    {"GLOVEREW1", 14, 44, 2},
};

// The reward pair stands between the tenth and the eleventh.
constexpr GearRow trousers[] = {
    {"PANT000", 0, 0, 0.5F}, {"PANT00", 1, 3, 1},     {"PANT0", 2, 6, 1},       {"PANT1", 3, 9, 2},
    {"PANT2", 4, 12, 2},     {"PANT3", 5, 15, 3},     {"PANT4", 6, 18, 4},      {"PANT5", 7, 21, 5},
    {"PANT6", 8, 24, 5},     {"PANT7", 9, 27, 5.5F},  {"PANT8", 10, 30, 4},     {"PANT9", 11, 33, 6},
    {"PANT10", 12, 36, 6},   {"PANTREW1", 13, 40, 5}, {"PANT11", 14, 43, 2.5F}, {"PANT12", 15, 47, 3},
};

constexpr GearRow boots[] = {
    {"BOOT0000", 0, 0, 0.5F}, {"BOOT000", 1, 2, 1},    {"BOOT00", 2, 4, 1},  {"BOOT0", 3, 6, 2.5F},
    {"BOOT1", 4, 9, 2},       {"BOOT2", 5, 11, 2.5F},  {"BOOT3", 6, 14, 3},  {"BOOT4", 7, 17, 5},
    {"BOOT5", 8, 20, 5},      {"BOOT6", 9, 23, 1.5F},  {"BOOT7", 10, 27, 3}, {"BOOT8", 11, 31, 2},
    {"BOOT9", 12, 33, 1.5F},  {"BOOTREW1", 13, 36, 3},
};

// A shield's item is its type, which weighs the same in every row of it; its colours tell the rows apart.
constexpr GearRow shields[] = {
    {"SHIELD00", 0, 0, 3},    {"SHIELD0", 1, 2, 5},  {"SHIELD1", 1, 4, 5},     {"SHIELD2", 0, 7, 3},
    {"SHIELD3", 1, 10, 5},    {"SHIELD4", 0, 13, 3}, {"SHIELD5", 2, 16, 7.5F}, {"SHIELD6", 1, 18, 5},
    {"SHIELD7", 2, 21, 7.5F}, {"SHIELD8", 1, 24, 5}, {"SHIELD9", 2, 27, 7.5F}, {"SHIELDREW1", 2, 30, 7.5F},
    {"SHIELD10", 4, 32, 9},
};

// Taking the helmet off keeps the colour of the one worn before.
constexpr GearRow helmets[] = {
    {"HELMETEMPTY", 0, none, 0, true, "HELMETEMPTY"},
    {"HELMET00", 1, 0, 1},
    {"HELMET0", 2, 3, 2},
    {"HELMET1", 3, 5, 1.5F},
    {"HELMET2", 4, 8, 1.5F},
    {"HELMET3", 5, 11, 1},
    {"HELMET4", 6, 13, 2},
    {"HELMET5", 7, 16, 2.5F},
    {"HELMET6", 8, 20, 3},
    {"HELMET7", 9, 24, 3},
    {"HELMET8", 10, 28, 5},
    {"HELMET9", 11, 32, 5},
    {"HELMET10", 12, 36, 3},
    {"HELMETREW1", 13, 38, 2.5F},
    {"HELMETREW2", 14, 40, 4},
    {"HELMETREW3", 15, 42, 0.5F},
};

constexpr GearSlot slots[] = {
    {keys::cape_slot, capes}, {keys::armor_slot, armours},  {keys::glove_slot, gloves},   {keys::pants_slot, trousers},
    {keys::boot_slot, boots}, {keys::shield_slot, shields}, {keys::helmet_slot, helmets},
};

std::vector<GearRowPlace> list_places() {
    std::vector<GearRowPlace> places;
    for (const GearSlot& slot : slots) {
        for (const GearRow& row : slot.rows) {
            const std::string name(row.name);
            places.push_back({&slot, &row, row.label_name.empty() ? name + "_TXT" : std::string(row.label_name),
                              name + "_CLDIS", name + "SLCT"});
        }
    }
    if (places.size() != gear_row_count) throw std::logic_error("the gear rows are miscounted");
    return places;
}

}  // namespace

std::span<const GearSlot> gear_slots() {
    return slots;
}

std::span<const GearRowPlace> gear_row_places() {
    static const std::vector<GearRowPlace> places = list_places();
    return places;
}

void GearRows::select(Component& shop, std::size_t place) const {
    const std::span<const GearRowPlace> places = gear_row_places();
    const GearRowPlace& chosen = places[place];
    const GearSlot& slot = *chosen.slot;
    const GearRow& row = *chosen.row;
    // The slot's rows lie together, in the order of its list.
    const std::size_t first = place - std::size_t(&row - slot.rows.data());

    for (std::size_t i = first; i < first + slot.rows.size(); ++i) label_choice(labels[i], i == place);

    SaveStore& save = shop.save();
    if (row.item) save.set(keys::chosen_item(slot.slot), *row.item);
    if (row.colour) save.set(keys::gear_colour(slot.slot), *row.colour);
    save.set(keys::gear_weight(slot.slot), row.weight);

    // An empty row has no colours to choose, so every cover of its slot stays over its row's buttons.
    for (std::size_t i = first; i < first + slot.rows.size(); ++i) covers[i].set_active(i != place);

    // The row's first colour is now the one in use.
    mark_colours_in_use(shop.scene());
    redraw_look(shop);
    if (auto* weight = shop.scene().find<Armor_Vazn>()) weight->onstart();
}

}  // namespace razmgah
