// Save keys: the camp's materials, buildings, decorations and rewards.
#pragma once

#include "platform/store/key.hpp"
#include "shell/keys/owned.hpp"

namespace razmgah::keys {

// Materials held.
inline constexpr IntKey wood{"wood"};
inline constexpr IntKey cloth{"cloth"};
inline constexpr IntKey stone{"stone"};

// Building levels.
inline constexpr IntKey main_hall_level{"mainhall"};
inline constexpr IntKey blacksmith_level{"blacksmith"};
inline constexpr IntKey hunter_level{"hunter"};
inline constexpr IntKey tailor_level{"tailor"};
inline constexpr IntKey magic_camp_level{"magiccamp"};  // 0 to 8; plain "magic" counts the kills of sorcerers

// The kill challenges of building levels 1 to 7: a mark once one was shown, and its counter.
constexpr TextKey hunter_challenge_shown(int building_level) { return TextKey("hunterch", building_level); }
constexpr TextKey magic_challenge_shown(int building_level) { return TextKey("magicch", building_level); }
constexpr IntKey hunter_challenge_kills(int building_level) { return IntKey("hunterch", building_level, "kill"); }
constexpr IntKey magic_challenge_kills(int building_level) { return IntKey("magicch", building_level, "kill"); }

// Decorations 1 to 5: `owned` once bought.
constexpr TextKey decoration(int number) { return TextKey("tazin", number); }
// What stands in place 1 to 3.
constexpr IntKey placed_decoration(int place) { return IntKey("CAMP_TAZIN_", place); }
// Camp banners 1 to 6: `owned` once bought or earned.
constexpr TextKey camp_banner(int number) { return TextKey("banner", number); }
// Orbs 0 to 7.
constexpr FlagKey secret_orb_lit(int orb) { return FlagKey("secret", orb); }
inline constexpr FlagKey secret_weapon_reward{"weaponrew1_camp"};  // earned by lighting all the orbs

// What the buildings give: `owned` once earned.
inline constexpr TextKey magic_reward{"magicrew"};
constexpr TextKey colour_reward(int number) { return TextKey("rewcl", number); }    // 1 to 24
constexpr TextKey weapon_reward(int number) { return TextKey("rewwep", number); }   // 1 to 3
constexpr TextKey skill_reward(int number) { return TextKey("skillrew", number); }  // 1 to 5

}  // namespace razmgah::keys
