/*
 * Fills a LookRecord from one of two sources, the save or a map written in the scene, and turns
 * colour names into colours. Both sources go through the same two key tables: a key's position in
 * tint_keys or number_keys is the index of its value in the record. The tables must therefore stay
 * in the order of LookTint and LookNumber. look_colour stands apart from the record, and takes a
 * single name.
 */
#include "gear/look_record.hpp"

#include <algorithm>

#include "platform/content/node.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

// Hair, beard, eyebrows, eyes: the order of LookTint, so the eyes' key at index 3 fills
// record[LookTint::eye].
const std::array<TextKey, look_tint_count> tint_keys = {
    keys::face_colour(keys::hair_part), keys::face_colour(keys::beard_part), keys::face_colour(keys::eyebrow_part),
    keys::face_colour(keys::eye_part)};

// A swap of two entries would still compile but would put one place's number in another. For
// example, index 7, the helmet's colour, must line up with LookNumber::helmet_cl. The cape has a
// colour entry only.
const std::array<IntKey, look_number_count> number_keys = {keys::chosen_item(keys::hair_part),
                                                           keys::chosen_item(keys::beard_part),
                                                           keys::chosen_item(keys::eyebrow_part),
                                                           keys::chosen_item(keys::ear_part),
                                                           keys::chosen_item(keys::nose_part),
                                                           keys::chosen_item(keys::eye_part),
                                                           keys::chosen_item(keys::helmet_slot),
                                                           keys::gear_colour(keys::helmet_slot),
                                                           keys::chosen_item(keys::shield_slot),
                                                           keys::gear_colour(keys::shield_slot),
                                                           keys::chosen_item(keys::boot_slot),
                                                           keys::gear_colour(keys::boot_slot),
                                                           keys::chosen_item(keys::pants_slot),
                                                           keys::gear_colour(keys::pants_slot),
                                                           keys::chosen_item(keys::glove_slot),
                                                           keys::gear_colour(keys::glove_slot),
                                                           keys::chosen_item(keys::armor_slot),
                                                           keys::gear_colour(keys::armor_slot),
                                                           keys::gear_colour(keys::cape_slot),
                                                           keys::melee_weapon,
                                                           keys::melee_weapon_colour,
                                                           keys::secondary_weapon,
                                                           keys::secondary_weapon_colour};

struct NamedColour {
    std::string_view name;
    Color colour;
};
// Names are compared as written, case included, so "Red" finds nothing.
constexpr NamedColour colours[] = {
    {"black", Color::bytes(19, 19, 19)},     {"brown", Color::bytes(77, 49, 49)},
    {"silver", Color::bytes(106, 106, 106)}, {"white", Color::bytes(224, 224, 224)},
    {"yellow", Color::bytes(255, 255, 125)}, {"peach", Color::bytes(230, 150, 125)},
    {"red", Color::bytes(106, 0, 6)},        {"purple", Color::bytes(75, 0, 133)},
    {"cyan", Color::bytes(60, 139, 142)},    {"green", Color::bytes(60, 142, 78)},
};

}  // namespace

LookRecord read_look_record(const SaveStore& save) {
    LookRecord record;
    for (std::size_t i = 0; i < look_tint_count; ++i) record.tints[i] = save.get(tint_keys[i]);
    for (std::size_t i = 0; i < look_number_count; ++i) record.numbers[i] = save.get(number_keys[i]);
    return record;
}

// Values are gathered in a local record and look is assigned only after the loop, so an exception
// on the way leaves look as it was. A key that the map leaves out keeps an empty name or a 0.
void read(const Node& node, std::optional<LookRecord>& look, const Binding& /*binding*/) {
    LookRecord record;
    for (const auto& [key, value] : node.entries()) {
        const std::string& name = key.text();
        // The table that holds the key decides how its value is read: text for a tint, an integer
        // for a number. The distance from the table's start is the index, so the eyebrows' tint
        // key, found at distance 2, fills tints[2].
        if (const auto tint = std::ranges::find(tint_keys, name, &TextKey::name); tint != tint_keys.end()) {
            record.tints[std::size_t(tint - tint_keys.begin())] = value.text();
        } else if (const auto number = std::ranges::find(number_keys, name, &IntKey::name);
                   number != number_keys.end()) {
            record.numbers[std::size_t(number - number_keys.begin())] = value.integer();
        } else {
            // The names of both tables are collected only here, once a key has matched neither, to
            // be handed over with the failure.
            Names known;
            for (const TextKey& tint_key : tint_keys) known.emplace_back(tint_key.name());
            for (const IntKey& number_key : number_keys) known.emplace_back(number_key.name());
            key.fail_unknown("look key", known);
        }
    }
    // An empty map still sets look, to a record of empty names and zeros, which differs from
    // having no look.
    look = std::move(record);
}

// An empty or unknown name gives no colour, so a caller must check the result before using it.
std::optional<Color> look_colour(std::string_view name) {
    for (const auto& [known, colour] : colours) {
        if (known == name) return colour;
    }
    return std::nullopt;
}

}  // namespace razmgah
