// Save keys: the custom fighter's weapons.
#pragma once

#include "platform/store/key.hpp"
#include "shell/keys/owned.hpp"

namespace razmgah::keys {

// The melee weapon and the secondary one have three keys each: a number, a colour and a weight.
// The names of the second set begin with "weapon2", and the weights are floats where the rest are
// integers.
inline constexpr IntKey melee_weapon{"weapon"};  // 0 to 21
inline constexpr IntKey melee_weapon_colour{"weapon_cl"};
inline constexpr FloatKey melee_weapon_weight{"weapon_vazn"};
inline constexpr IntKey secondary_weapon{"weapon2"};  // 0 to 11
inline constexpr IntKey secondary_weapon_colour{"weapon2_cl"};
inline constexpr FloatKey secondary_weapon_weight{"weapon2_vazn"};
inline constexpr IntKey gun{"Gun"};            // 0 to 43
// Stored apart from `gun`, so writing one without the other leaves the two out of step.
inline constexpr TextKey gun_type{"GUNTYPE"};  // noted when a gun is chosen

// Shares the text "frag" with `grenade_family`, but `weapon` adds a number to the family, which
// keeps bought grenades apart from this key.
inline constexpr TextKey grenade_kind{"frag"};
inline constexpr std::string_view fire_grenade = "f";
inline constexpr std::string_view poison_grenade = "p";

// The classes of the weapons that are carried.
inline constexpr FlagKey carries_sword{"swordidle"};
// A flag for each class, not one value for all, lets several be set at once, such as a knife with
// a musket.
inline constexpr FlagKey carries_axe{"axeidle"};
inline constexpr FlagKey carries_knife{"knifeidle"};
inline constexpr FlagKey carries_big_weapon{"bigidle"};
inline constexpr FlagKey carries_staff{"mwidle"};
inline constexpr FlagKey carries_bow{"bowidle"};
inline constexpr FlagKey carries_shotgun{"shotyidle"};
inline constexpr FlagKey carries_blunderbuss{"dmpidle"};
inline constexpr FlagKey carries_pistol{"pisidle"};
inline constexpr FlagKey carries_musket{"shamidle"};
// Magic swords 0 to 3, and 6.
constexpr FlagKey carries_magic_sword(int number) {
    // Number 0 takes the bare name and the others pass their number as a second part, so 6 is
    // built from "Mswordidle" and 6. Sending 0 down the second branch would name a different key.
    return number == 0 ? FlagKey("Mswordidle") : FlagKey("Mswordidle", number);
}

// The families of weapons on sale.
inline constexpr std::string_view sword_family = "sword";
// `weapon` builds save keys from these texts, so rewording one would hide what existing saves have
// bought.
inline constexpr std::string_view axe_family = "axe";
inline constexpr std::string_view knife_family = "knife";
inline constexpr std::string_view hammer_family = "potk";
inline constexpr std::string_view magic_sword_family = "msword";
inline constexpr std::string_view staff_family = "magicwood";
inline constexpr std::string_view bow_family = "bow";
inline constexpr std::string_view grenade_family = "frag";
inline constexpr std::string_view musket_family = "shamkhal";
inline constexpr std::string_view secondary_pistol_family = "pis";
inline constexpr std::string_view secondary_blunderbuss_family = "domp";
inline constexpr std::string_view pistol_family = "pistol";
inline constexpr std::string_view twin_pistol_family = "doublepis";
inline constexpr std::string_view rifle_family = "rifle";
inline constexpr std::string_view blunderbuss_family = "dompar";

// `owned` once bought.
constexpr TextKey weapon(std::string_view family, int number) { return TextKey(family, number); }
// Guns 1 to 3 that are earned, not bought.
constexpr TextKey gun_reward(int number) { return TextKey("gunrew", number); }
// Bundles 1 to 6.
constexpr TextKey gun_bundle(int number) { return TextKey("bundle", number); }

}  // namespace razmgah::keys
