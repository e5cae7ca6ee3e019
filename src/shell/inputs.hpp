// The `input_name` of each on-screen button that the player's components read.
#pragma once

#include <string_view>

namespace razmgah::inputs {

inline constexpr std::string_view light_attack = "Fire2";
inline constexpr std::string_view heavy_attack = "Fire2h";
inline constexpr std::string_view kick = "Fire2k";  // the fighter's
inline constexpr std::string_view mine = "MINE";    // the fighter lays a mine
inline constexpr std::string_view spear = "Fire2spear";
inline constexpr std::string_view jump = "Jump";
inline constexpr std::string_view drop = "Jumpdwn";
inline constexpr std::string_view bomb = "BOMB";
inline constexpr std::string_view special = "DISK";  // a throw, a shot or a spell
inline constexpr std::string_view shield_power = "DEF";

}  // namespace razmgah::inputs
