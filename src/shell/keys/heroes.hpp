// Save keys: the heroes, their skill trees and the magic stones.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr IntKey hero{"ch"};  // the selected hero, 0 to 13
inline constexpr int first_hero = 4;

// Orbs of kinds 1 to 6, which unlock heroes.
constexpr IntKey hero_orbs(int kind) { return IntKey("ch", kind, "_rew"); }
// Heroes 5 to 8 and 11. The first run and the server's profile spell "no" as `hero_not_bought`.
constexpr FlagKey hero_bought(int number) { return FlagKey("ch_buy", number); }
inline constexpr std::string_view hero_not_bought = "0";
// Node 0 to 19 of that hero's tree is learned.
constexpr FlagKey hero_skill(int number, int node) { return FlagKey("skillch", number, "_", node); }
constexpr FlagKey hero_tree_complete(int number) { return FlagKey("hero", number, "skilldone"); }

// Magic stones 0 to 23.
constexpr FlagKey stone_equipped(int stone) { return FlagKey("mgs", stone, "state"); }
// What slot 1 to 6 holds.
constexpr IntKey stone_slot(int slot) { return IntKey("holdmgs", slot); }
inline constexpr int empty_stone_slot = 11;
// Crystals 0 to 9.
constexpr FlagKey crystal_owned(int crystal) { return FlagKey("crystal", crystal); }

inline constexpr IntKey shield_damage{"shield_dmg"};  // set by the first run

}  // namespace razmgah::keys
