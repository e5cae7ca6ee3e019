// Save keys: quests and the daily challenges.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr IntKey quests_done{"quest_track_done"};                            // how many, of all three lists
constexpr FlagKey general_quest_done(int quest) { return FlagKey("qs_g", quest); }  // 0 to 20
constexpr FlagKey kill_quest_done(int quest) { return FlagKey("qs_k", quest); }     // 0 to 118
constexpr FlagKey hero_quest_done(int quest) { return FlagKey("qs_c", quest); }     // 0 to 83

inline constexpr TextKey last_challenge_reset{"lastchal"};  // a timestamp
// The goal in daily slot 0 to 2.
constexpr IntKey challenge_goal(int slot) { return IntKey("chal", slot); }
constexpr FlagKey challenge_done(int slot) { return FlagKey("chal", slot, "done"); }
// Whether the slot's baseline has been taken.
constexpr FlagKey challenge_started(int slot) { return FlagKey("chal", slot, "count"); }
// Where the goal's counter stood when the slot started.
constexpr IntKey challenge_baseline(int slot) { return IntKey("chal", slot, "max"); }
// Marks of the challenge list, 1 to 27.
constexpr TextKey listed_challenge(int number) { return TextKey("chlng", number); }
inline constexpr std::string_view listed_challenge_done = "done";

}  // namespace razmgah::keys
