// Save keys: how far the player has come: worlds, levels, the story and the side games.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

// The gate of worlds 2 to 6.
constexpr FlagKey world_open(int world) { return FlagKey("w", world, "open"); }
inline constexpr FlagKey end_world_open{"wendopen"};
// Keys held, won from the guardians of worlds 1 to 5.
constexpr IntKey world_keys(int world) { return IntKey("keyw", world); }

// Whether a story level may be played. Ids are such as "2", "13s" and "23B".
constexpr TextKey level(std::string_view id) { return TextKey("level", id); }
inline constexpr std::string_view level_unlocked = "unlocked";
// Whether it was finished on the highest difficulty.
constexpr TextKey level_record(std::string_view id) { return TextKey("dif", id); }
inline constexpr std::string_view finished_very_hard = "veryhard";
inline constexpr TextKey level_to_continue{"levelloadmenu"};                            // the name of a `level` key
constexpr FlagKey bonus_level_bought(int number) { return FlagKey("BUYLVL", number); }  // 1 to 3

inline constexpr IntKey card_duels_won{"cardwin"};
inline constexpr IntKey card_duels_lost{"cardlose"};
inline constexpr IntKey club_fights_won{"fcwin"};
inline constexpr IntKey club_fights_lost{"fclose"};

// The story's faction bars, 0 to 100.
inline constexpr IntKey red_bar{"barred"};
inline constexpr IntKey green_bar{"bargreen"};
inline constexpr IntKey blue_bar{"barblue"};
inline constexpr IntKey final_choice_bar{"bar"};

// The way taken at forks 1 to 8: "G", "B", "D" or "R".
constexpr TextKey story_path(int fork) { return TextKey("PATH", fork); }
inline constexpr TextKey ending{"End_Choice"};  // one of the same letters

// Marks that conversations leave on three of the story's people: "-" or "--".
inline constexpr TextKey farbod_mark{"farbod"};
inline constexpr TextKey khodayar_mark{"khodayar"};
inline constexpr TextKey sasan_mark{"sasan"};

// The people met on a survival run.
inline constexpr std::string_view blacksmith_npc = "ahangar";
inline constexpr std::string_view musician_npc = "doduk";
inline constexpr std::string_view assassin_npc = "assassin";
inline constexpr std::string_view poet_npc = "poetry";
constexpr IntKey npc_talks(std::string_view npc) { return IntKey(npc, "_npc"); }
// Rewards 1 to 4.
constexpr TextKey npc_reward_paid(std::string_view npc, int number) { return TextKey(npc, "rew", number); }

inline constexpr IntKey puzzle_letters{"rostapuzzle"};  // how many letters of the word have been caught, in order
// 1 while hidden item 1 to 14 is held.
constexpr IntKey hidden_item(int number) { return number == 1 ? IntKey("inventoryh") : IntKey("inventoryh", number); }

}  // namespace razmgah::keys
