/*
 * Sells gear for coins and marks the rows that are chosen. Two static tables drive it: items lists
 * what is on sale, families how the rows of a slot are valued; the labels, covers and selects come
 * from GearRows. describe() builds field and operation names from these tables, and later lookups
 * build the same names again, so both sides must change together. At start the reward locks, the
 * owned markers and the row marks are set from the save; a purchase then writes an owned key and
 * refreshes the markers.
 */
#include "gear/gear_shop.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "gear/shop_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// The lambda takes unsigned char because toupper is undefined for a negative char. A stem such as
// "cape" gives "CAPE", with which the slot's scene names begin.
std::string capitals(std::string_view slot) {
    std::string name(slot);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return name;
}

// A row with colours; its value is where it stands in the list unless given.
ShopRow coloured(std::string name, int value) {
    return {value, name + "_TXT", name + "_CLDIS"};
}

// The rows of a slot: the free ones, then <SLOT>1 to <SLOT><bought>, then the rest, valued in that order.
std::vector<ShopRow> listed(std::vector<ShopRow> rows, std::string_view slot, int bought,
                            const std::vector<std::string>& after) {
    // Each value is the list's size just before the row is added. Three free armour rows hold 0 to
    // 2, so ARMOR1 gets 3, ARMOR10 gets 12 and ARMORREW1 gets 13. For slots marked at start these
    // must equal the item numbers that the selects save, so inserting a row shifts every later
    // value.
    const std::string name = capitals(slot);
    for (int n = 1; n <= bought; ++n) rows.push_back(coloured(name + std::to_string(n), int(rows.size())));
    for (const std::string& row : after) rows.push_back(coloured(row, int(rows.size())));
    return rows;
}

// A given empty_label becomes row 0, used as it stands without "_TXT" and with no cover, and
// pushes the named rows up by one: GLOVE000 is 1 where ARMOR000 is 0.
std::vector<ShopRow> free_rows(std::vector<std::string> names, std::string empty_label = "") {
    std::vector<ShopRow> rows;
    if (!empty_label.empty()) rows.push_back({0, std::move(empty_label), ""});
    for (std::string& name : names) rows.push_back(coloured(std::move(name), int(rows.size())));
    return rows;
}

}  // namespace

// describe() registers the fields under this name and UpdateOnBuy() looks them up by it, so a
// change here reaches both.
std::string gear_object(const GearItem& item, std::string_view what) {
    return capitals(item.slot) + std::to_string(item.number) + std::string(what);
}

// One entry yields a buy button, an owned marker, a buy operation and an owned key. The size must
// follow the list: a larger one would fill up with entries of no slot and number 0, a smaller one
// does not compile.
const std::array<GearItem, 66> CH_CUSTOM_ARMOR_SET::items{{
    {keys::cape_slot, 1, 200},   {keys::cape_slot, 2, 150},    {keys::cape_slot, 3, 200},
    {keys::armor_slot, 1, 100},  {keys::armor_slot, 2, 150},   {keys::armor_slot, 3, 150},
    {keys::armor_slot, 4, 400},  {keys::armor_slot, 5, 300},   {keys::armor_slot, 6, 500},
    {keys::armor_slot, 7, 500},  {keys::armor_slot, 8, 500},   {keys::armor_slot, 9, 500},
    {keys::armor_slot, 10, 500}, {keys::armor_slot, 11, 800},  {keys::glove_slot, 1, 100},
    {keys::glove_slot, 2, 100},  {keys::glove_slot, 3, 200},   {keys::glove_slot, 4, 200},
    {keys::glove_slot, 5, 200},  {keys::glove_slot, 6, 250},   {keys::glove_slot, 7, 200},
    {keys::glove_slot, 8, 200},  {keys::glove_slot, 9, 250},   {keys::glove_slot, 10, 250},
    {keys::glove_slot, 11, 400}, {keys::pants_slot, 1, 100},   {keys::pants_slot, 2, 100},
    {keys::pants_slot, 3, 200},  {keys::pants_slot, 4, 200},   {keys::pants_slot, 5, 200},
    {keys::pants_slot, 6, 200},  {keys::pants_slot, 7, 300},   {keys::pants_slot, 8, 200},
    {keys::pants_slot, 9, 300},  {keys::pants_slot, 10, 350},  {keys::pants_slot, 11, 300},
    {keys::pants_slot, 12, 300}, {keys::boot_slot, 1, 100},    {keys::boot_slot, 2, 100},
    {keys::boot_slot, 3, 100},   {keys::boot_slot, 4, 150},    {keys::boot_slot, 5, 150},
    {keys::boot_slot, 6, 200},   {keys::boot_slot, 7, 200},    {keys::boot_slot, 8, 200},
    {keys::boot_slot, 9, 200},   {keys::shield_slot, 1, 150},  {keys::shield_slot, 2, 150},
    {keys::shield_slot, 3, 250}, {keys::shield_slot, 4, 250},  {keys::shield_slot, 5, 300},
    {keys::shield_slot, 6, 250}, {keys::shield_slot, 7, 350},  {keys::shield_slot, 8, 300},
    {keys::shield_slot, 9, 400}, {keys::shield_slot, 10, 400}, {keys::helmet_slot, 1, 100},
    {keys::helmet_slot, 2, 100}, {keys::helmet_slot, 3, 100},  {keys::helmet_slot, 4, 200},
    {keys::helmet_slot, 5, 300}, {keys::helmet_slot, 6, 300},  {keys::helmet_slot, 7, 300},
    {keys::helmet_slot, 8, 500}, {keys::helmet_slot, 9, 500},  {keys::helmet_slot, 10, 500},
}};

// The capes are valued by the first colour of each, as their selects write "cape_cl".
const std::vector<GearFamily> CH_CUSTOM_ARMOR_SET::families{
    {keys::cape_slot,
     keys::gear_colour(keys::cape_slot),
     true,
     {{0, "CAPEEMPTY_TXT", ""},
      coloured("CAPE0", 1),
      coloured("CAPE1", 4),
      coloured("CAPE2", 8),
      coloured("CAPE3", 12)}},
    {keys::armor_slot, keys::chosen_item(keys::armor_slot), true,
     listed(free_rows({"ARMOR000", "ARMOR00", "ARMOR0"}), keys::armor_slot, 10, {"ARMORREW1"})},
    {keys::glove_slot, keys::chosen_item(keys::glove_slot), true,
     listed(free_rows({"GLOVE000", "GLOVE00", "GLOVE0"}, "GLOVEEMPTY"), keys::glove_slot, 10, {"GLOVEREW1"})},
    {keys::pants_slot, keys::chosen_item(keys::pants_slot), true,
     listed(free_rows({"PANT000", "PANT00", "PANT0"}), keys::pants_slot, 10, {"PANTREW1", "PANT11", "PANT12"})},
    {keys::boot_slot, keys::chosen_item(keys::boot_slot), true,
     listed(free_rows({"BOOT0000", "BOOT000", "BOOT00", "BOOT0"}), keys::boot_slot, 9, {"BOOTREW1"})},
    {keys::helmet_slot, keys::chosen_item(keys::helmet_slot), true,
     listed(free_rows({"HELMET00", "HELMET0"}, "HELMETEMPTY"), keys::helmet_slot, 10,
            {"HELMETREW1", "HELMETREW2", "HELMETREW3"})},
    {keys::shield_slot, keys::chosen_item(keys::shield_slot), false,
     listed(free_rows({"SHIELD00", "SHIELD0"}), keys::shield_slot, 9, {"SHIELDREW1", "SHIELD10"})},
};

// The names made here are the ones that the scene wires, so slot stems and item numbers are part
// of the content's format.
void CH_CUSTOM_ARMOR_SET::describe(Schema<CH_CUSTOM_ARMOR_SET>& schema) {
    describe_store(schema);
    schema.fields("lockcl{}", &CH_CUSTOM_ARMOR_SET::lockcl, 1);
    schema.fields("cl_btn{}", &CH_CUSTOM_ARMOR_SET::cl_btn, 1);
    schema.field("rewwep1_lock", &CH_CUSTOM_ARMOR_SET::rewwep1_lock);
    schema.field("rewwep2_lock", &CH_CUSTOM_ARMOR_SET::rewwep2_lock);
    schema.fields("HELMETREWLOCK{}", &CH_CUSTOM_ARMOR_SET::HELMETREWLOCK, 1);
    schema.field("BOOTREWLOCK", &CH_CUSTOM_ARMOR_SET::BOOTREWLOCK);
    schema.field("PANTREWLOCK", &CH_CUSTOM_ARMOR_SET::PANTREWLOCK);
    // The accessor keeps its own copy of the name, as the string passed in is gone after the call.
    // Reaching a field creates its map entry, and std::map never moves its entries, so the
    // returned address stays good while others are added.
    const auto object = [&schema](const std::string& name) {
        schema.template field_at<Ref<SceneObject>>(name,
                                                   [name](CH_CUSTOM_ARMOR_SET& self) { return &self.objects[name]; });
    };
    for (const GearItem& item : items) {
        object(gear_object(item, "BUY"));
        object(gear_object(item, "BOUGHT"));
        // Capturing the item by reference is sound because items is static and outlives every
        // shop.
        schema.operation(std::string(item.slot) + std::to_string(item.number),
                         [&item](CH_CUSTOM_ARMOR_SET& self) { self.buy(item); });
    }
    GearRows::describe(schema, &CH_CUSTOM_ARMOR_SET::rows);
    schema.operation("UpdateOnBuy", &CH_CUSTOM_ARMOR_SET::UpdateOnBuy);
}

void CH_CUSTOM_ARMOR_SET::start() {
    open_rewards();
    UpdateOnBuy();
    mark_saved_rows();
}

// Only takes locks away or shows reward objects; nothing here puts a lock back, so the scene must
// start with them in place. The very hard reward opens the second helmet lock, the boots' and the
// trousers'.
void CH_CUSTOM_ARMOR_SET::open_rewards() {
    if (save().get(keys::very_hard_reward)) {
        HELMETREWLOCK[1].deactivate();
        BOOTREWLOCK.deactivate();
        PANTREWLOCK.deactivate();
    }
    // Colours 5 to 17 of the camp, then 23 and 24, open the fifteen locked colour buttons in turn.
    static constexpr std::array<int, 15> colours{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24};
    // The position in the list picks the lock and its button, the entry picks the reward: colour
    // 17 at position 12 opens lockcl[12], and colour 23 follows at 13. A button that is not wired
    // is skipped.
    for (std::size_t lock = 0; lock < colours.size(); ++lock) {
        if (save().get(keys::colour_reward(colours[lock])) != keys::owned) continue;
        lockcl[lock].deactivate();
        if (Button* button = cl_btn[lock]) button->interactable = true;
    }
    // Unlike the locks above, these two objects are switched on by their reward.
    if (save().get(keys::weapon_reward(2)) == keys::owned) rewwep1_lock.activate();
    if (save().get(keys::weapon_reward(3)) == keys::owned) rewwep2_lock.activate();
}

// If purchase() refuses, nothing is recorded. The owned key has to be written before the refresh,
// which reads ownership back from the save.
void CH_CUSTOM_ARMOR_SET::buy(const GearItem& item) {
    if (!purchase(item.price, keys::gear_bought)) return;
    save().set(keys::item(item.slot, item.number), keys::owned);
    UpdateOnBuy();
}

// Goes through all the items, not just the one bought, so the same call serves start and every
// purchase.
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy() {
    for (const GearItem& item : items) {
        show_if_owned(save(), keys::item(item.slot, item.number), objects[gear_object(item, "BUY")],
                      objects[gear_object(item, "BOUGHT")]);
    }
}

// The result indexes both rows.labels and rows.covers. ARMOR000_TXT is at 5, after the five cape
// rows. A label in families that has no match in the gear rows throws, which shows at once that
// the two tables have drifted apart.
std::size_t CH_CUSTOM_ARMOR_SET::place_of(std::string_view label) {
    const std::span<const GearRowPlace> places = gear_row_places();
    const auto place = std::ranges::find(places, label, &GearRowPlace::label_field);
    if (place == places.end()) throw std::logic_error("the gear shop has no row labelled " + std::string(label));
    return std::size_t(place - places.begin());
}

// Here row is a position in the family, not a saved value: cape row 2 is CAPE1, whose value is 4.
// An unknown slot is ignored like a row out of range.
void CH_CUSTOM_ARMOR_SET::mark_chosen(std::string_view slot, int row) {
    const auto family = std::ranges::find(families, slot, &GearFamily::slot);
    if (family == families.end() || row < 0 || row >= int(family->rows.size())) return;
    std::vector<RowMarks> marks;
    for (const ShopRow& each : family->rows) {
        const std::size_t place = place_of(each.label);
        // Marks are gathered in family order, so that row indexes them directly. A row without
        // colours passes null, since its cover field is never wired.
        marks.push_back({rows.labels[place], each.cover.empty() ? nullptr : rows.covers[place].get()});
    }
    mark_chosen_row(marks, std::size_t(row));
}

// Matches the saved number against row values exactly: for the cape only 0, 1, 4, 8 and 12 name a
// row. It sets the found row's label alone, and neither clears other labels nor touches the
// covers.
void CH_CUSTOM_ARMOR_SET::mark_saved_rows() {
    for (const GearFamily& family : families) {
        if (!family.marked_at_start) continue;
        const int saved = save().get(family.chosen);
        // A value that names no row, negative ones too, leaves this slot unmarked and goes on to the next.
        const auto row = std::ranges::find(family.rows, saved, &ShopRow::value);
        if (row != family.rows.end()) label_choice(rows.labels[place_of(row->label)], true);
    }
}

}  // namespace razmgah
