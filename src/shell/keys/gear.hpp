// Save keys: the custom fighter's face and gear.
#pragma once

#include "platform/store/key.hpp"
#include "shell/keys/owned.hpp"

namespace razmgah::keys {

// The parts of the face.
inline constexpr std::string_view hair_part = "hair";
inline constexpr std::string_view eye_part = "eye";
inline constexpr std::string_view beard_part = "rish";
inline constexpr std::string_view eyebrow_part = "abro";
inline constexpr std::string_view ear_part = "gosh";
inline constexpr std::string_view nose_part = "nose";

// The slots that gear is worn in.
inline constexpr std::string_view cape_slot = "cape";
inline constexpr std::string_view armor_slot = "armor";
inline constexpr std::string_view glove_slot = "glove";
inline constexpr std::string_view pants_slot = "pant";
inline constexpr std::string_view boot_slot = "boot";
inline constexpr std::string_view helmet_slot = "helmet";
inline constexpr std::string_view shield_slot = "shield";  // its chosen item is also the shield's type: 0, 1, 2 or 4

constexpr IntKey chosen_item(std::string_view part_or_slot) { return IntKey(part_or_slot); }
// `owned` once bought.
constexpr TextKey item(std::string_view part_or_slot, int number) { return TextKey(part_or_slot, number); }
// A colour's name; ears and nose have none.
constexpr TextKey face_colour(std::string_view part) { return TextKey(part, "_cl"); }
constexpr IntKey gear_colour(std::string_view slot) { return IntKey(slot, "_cl"); }
// Of the chosen item.
constexpr FloatKey gear_weight(std::string_view slot) { return FloatKey(slot, "_vazn"); }

inline constexpr FloatKey total_weight{"vazn_kol"};  // of all that is worn and carried
inline constexpr IntKey skin{"SKIN"};                // the fighter's skin
inline constexpr IntKey quest_giver_skin{"questskin"};

}  // namespace razmgah::keys
