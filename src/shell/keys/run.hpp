// Save keys: the state of the run that is being played.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr IntKey perk{"PERK"};  // the perk card chosen for this fight
inline constexpr int no_perk = 1000;

inline constexpr IntKey run_points{"point"};       // 0 at the start of a run
inline constexpr IntKey points_pulse{"point_ui"};  // 1 asks the points display to pulse
inline constexpr IntKey run_kills{"pointkill"};    // kills and pick-ups of this run
inline constexpr IntKey wave{"wavecount"};         // waves made, in all runs

inline constexpr TextKey speed_boost{"speedboost"};  // whether any speed potion runs
inline constexpr TextKey small_speed_potion{"spS"};  // the potion behind the boost, by how long it lasts
inline constexpr TextKey medium_speed_potion{"spM"};
inline constexpr TextKey large_speed_potion{"spL"};
inline constexpr std::string_view potion_on = "on";
inline constexpr std::string_view potion_run_out = "off";
inline constexpr std::string_view potion_reset = "reset";  // cleared at the start of a run

inline constexpr TextKey light_attack{"Latck"};  // usable unless it holds `attack_off`
inline constexpr TextKey heavy_attack{"Hatck"};  // likewise
inline constexpr std::string_view attack_off = "OFF";

inline constexpr TextKey chosen_boss{"bossslct"};  // "G" the gunner, "S" the swordsman
inline constexpr TextKey evil_hero_waves{
    "kavehevil"};  // "onS", "onM", "onL": 2, 6, 10 waves as the evil hero; then "reset"
inline constexpr TextKey fight_club_stake{"fc_coin"};  // "small" or "med"

}  // namespace razmgah::keys
