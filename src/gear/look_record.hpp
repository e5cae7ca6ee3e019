// The look record: what the fighter wears, kept in the save as indexes into a rig's lists of pictures and materials,
// and as the names of the colours of its hair, beard, eyebrows and eyes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace razmgah {

class SaveStore;
class Node;
struct Binding;

// The record's numbers, in the order they are read.
enum class LookNumber {
    hair,
    rish,
    abro,
    gosh,
    nose,
    eye,
    helmet,
    helmet_cl,
    shield,
    shield_cl,
    boot,
    boot_cl,
    pant,
    pant_cl,
    glove,
    glove_cl,
    armor,
    armor_cl,
    cape_cl,
    weapon,
    weapon_cl,
    weapon2,
    weapon2_cl,
};
inline constexpr std::size_t look_number_count = 23;

// The four tinted places of the face, in the order they are tinted.
enum class LookTint { hair, rish, abro, eye };
inline constexpr std::size_t look_tint_count = 4;

struct LookRecord {
    std::array<std::string, look_tint_count> tints;  // colour names
    std::array<int, look_number_count> numbers{};

    int operator[](LookNumber number) const { return numbers[std::size_t(number)]; }
    const std::string& operator[](LookTint tint) const { return tints[std::size_t(tint)]; }
};

LookRecord read_look_record(const SaveStore& save);

// A look set in the scene, as a map from the record's save keys to their values: {hair: 3, hair_cl: red, armor: 5}.
// A key left out holds what it holds in a save that never wrote it.
void read(const Node& node, std::optional<LookRecord>& look, const Binding& binding);

// One of the ten colours a shop writes by name, matched exactly; none for any other text.
std::optional<Color> look_colour(std::string_view name);

}  // namespace razmgah
