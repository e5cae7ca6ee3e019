// Save keys: the player's purse, level and account, and what the first run sets up.
#pragma once

#include "platform/store/key.hpp"
#include "shell/keys/owned.hpp"

namespace razmgah::keys {

inline constexpr IntKey coin{"coin"};                   // coins held
inline constexpr IntKey gem{"gem"};                     // gems held
inline constexpr IntKey skill_points{"skill"};          // not yet spent
inline constexpr IntKey player_level{"levelup"};        // 1 to `top_player_level`
inline constexpr FloatKey level_progress{"levelfill"};  // the experience bar, 0 to 1
inline constexpr IntKey high_score{"highscore"};        // best points of a run, or best wave
inline constexpr int top_player_level = 300;

inline constexpr TextKey user{"user"};  // the name of who is signed in
inline constexpr std::string_view signed_out = "n";
inline constexpr FlagKey profile_awaited{"profileawaited"};  // from a login until that account's download succeeds

inline constexpr IntKey first_run_done{"IsFirst"};        // 1 once the defaults are written
inline constexpr IntKey controls_reset_done{"IsFirst2"};  // 1 once the controls were set to the joystick
inline constexpr IntKey launches{"gamerun"};              // starts of the first scene
inline constexpr IntKey ads_seen{"ad_seen"};              // rewarded videos watched
inline constexpr IntKey level_reached{"levelreached"};    // noted by the menu's play button

// Each hides an offer in the menu while it holds `owned`.
constexpr TextKey player_offer(int number) { return TextKey("playerbuy", number); }  // 1 to 4
constexpr TextKey level_offer(int number) { return TextKey("levelbuy", number); }    // 1 and 2
constexpr TextKey banner_offer(int number) { return TextKey("bannerbuy", number); }  // 1 to 3
constexpr TextKey pack_offer(int number) { return TextKey("pack", number); }         // 1 and 2

}  // namespace razmgah::keys
