// What the magic stones do: each name is the key that is set while its stone is equipped. Some do two things.
#pragma once

#include "shell/keys/heroes.hpp"

namespace razmgah::stones {

// The argument is the stone's number, 0 to 22 here. Two names with the same number are one and the
// same key, so equipping that stone turns both effects on and neither can be had alone. To move an
// effect to another stone, change only its number; code that uses the name follows.
inline constexpr FlagKey stronger_bombs = keys::stone_equipped(0);
inline constexpr FlagKey azar_jumps_higher = keys::stone_equipped(1);
inline constexpr FlagKey faster_rage = keys::stone_equipped(2);
inline constexpr FlagKey stronger_spear = keys::stone_equipped(3);
inline constexpr FlagKey more_blocks = keys::stone_equipped(4);
inline constexpr FlagKey faster_disk = keys::stone_equipped(5);
// Shares stone 5 with faster_disk: a test of either name reads the same flag.
inline constexpr FlagKey stronger_rage = keys::stone_equipped(5);
inline constexpr FlagKey quicker_arrow_rain = keys::stone_equipped(6);
inline constexpr FlagKey lucky_coins = keys::stone_equipped(6);
inline constexpr FlagKey faster_swings = keys::stone_equipped(7);
inline constexpr FlagKey weaker_bolts = keys::stone_equipped(7);
inline constexpr FlagKey speed_on_revival = keys::stone_equipped(8);
inline constexpr FlagKey quicker_heal = keys::stone_equipped(9);
inline constexpr FlagKey speed_on_shield_power = keys::stone_equipped(10);
// Poison has two separate stones: this one, 10, raises its strength, while quicker_poison is stone
// 22 and has a key of its own.
inline constexpr FlagKey stronger_poison = keys::stone_equipped(10);
inline constexpr FlagKey more_experience = keys::stone_equipped(11);
inline constexpr FlagKey more_coins = keys::stone_equipped(12);
inline constexpr FlagKey healing_rage = keys::stone_equipped(12);  // the fighter's
inline constexpr FlagKey heal_by_attacks = keys::stone_equipped(13);
inline constexpr FlagKey heal_by_hits_taken = keys::stone_equipped(14);
// Stone 14 also heals by hits taken, so giving this effect another number would leave that one in
// place.
inline constexpr FlagKey kick_breaks_shields = keys::stone_equipped(14);
inline constexpr FlagKey heal_by_kills = keys::stone_equipped(15);
inline constexpr FlagKey lucky_heal = keys::stone_equipped(16);
inline constexpr FlagKey more_speed = keys::stone_equipped(17);
inline constexpr FlagKey higher_jump = keys::stone_equipped(18);
inline constexpr FlagKey weaker_arrows = keys::stone_equipped(19);
inline constexpr FlagKey weaker_magic = keys::stone_equipped(20);
inline constexpr FlagKey stronger_knife = keys::stone_equipped(21);
inline constexpr FlagKey quicker_poison = keys::stone_equipped(22);

}  // namespace razmgah::stones
