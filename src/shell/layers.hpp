// The layers that objects are on. content/physics.yaml says which of them touch.
#pragma once

#include <string_view>
#include <utility>

namespace razmgah::layers {

inline constexpr int hero = 8;           // a hero that can be struck
inline constexpr int enemy = 9;          // melee enemies; also the fighter in its normal state
inline constexpr int fighter = enemy;    // named "PLAYER" in content, where guards look for the fighter
inline constexpr int ground = 10;        // terrain, platforms and doors
inline constexpr int enemy_shield = 11;  // an enemy in its shield stance
inline constexpr int ranged_enemy = 12;
inline constexpr int prop = 13;  // breakable things
inline constexpr int hero_shot = 14;
inline constexpr int enemy_shot = 15;
inline constexpr int sensor = 16;        // triggers that only the player sets off
inline constexpr int enemy_sensor = 17;  // triggers and fences that only enemies touch
inline constexpr int enemy_top = 18;     // the part of an enemy that can be stood on
inline constexpr int hero_soles = 19;    // what stands on it
inline constexpr int hollow = 20;        // things that only ring when struck
inline constexpr int fighter_feet = 21;  // what the fighter stands on and senses triggers with
inline constexpr int fighter_bumper =
    22;                              // the fighter's shoulder, which enemies cannot walk through, nor it through them
inline constexpr int evading = 23;   // a player in a dash or in hiding
inline constexpr int hazard = 24;    // traps that fall on or are trodden on by the fighter
inline constexpr int shielded = 26;  // a player behind a raised shield

inline constexpr std::pair<std::string_view, int> by_name[] = {
    {"hero", hero},
    {"enemy", enemy},
    {"PLAYER", fighter},
    {"ground", ground},
    {"enemy_shield", enemy_shield},
    {"ranged_enemy", ranged_enemy},
    {"prop", prop},
    {"hero_shot", hero_shot},
    {"enemy_shot", enemy_shot},
    {"sensor", sensor},
    {"enemy_sensor", enemy_sensor},
    {"enemy_top", enemy_top},
    {"hero_soles", hero_soles},
    {"hollow", hollow},
    {"fighter_feet", fighter_feet},
    {"fighter_bumper", fighter_bumper},
    {"evading", evading},
    {"hazard", hazard},
    {"shielded", shielded},
};

}  // namespace razmgah::layers
