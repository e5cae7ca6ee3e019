// Save keys: lifetime counters of what the player did, bought and killed.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr FloatKey play_time{"playtime"};  // in seconds
inline constexpr IntKey jumps{"Jump"};
inline constexpr IntKey dashes{"Dash"};
inline constexpr IntKey deaths{"deathcount"};
inline constexpr IntKey deflections{"deflectcount"};            // attacks deflected
inline constexpr IntKey shield_hits{"enshielddeflect"};         // blows that an enemy's shield took
inline constexpr IntKey survival_runs{"survivalplaycount"};     // survival runs started
inline constexpr IntKey survival_rooms{"survivalcreatecount"};  // survival rooms built

// Shots fired: in all, and by weapon class.
inline constexpr IntKey shots{"bulletcount"};
inline constexpr IntKey grenades_thrown{"fragbulletcount"};
inline constexpr IntKey shotgun_shots{"shotybulletcount"};
inline constexpr IntKey staff_shots{"mwbulletcount"};
inline constexpr IntKey special_shots{"spbulletcount"};
inline constexpr IntKey bow_shots{"bowbulletcount"};
inline constexpr IntKey blunderbuss_shots{"dmpbulletcount"};
inline constexpr IntKey pistol_shots{"pisbulletcount"};
inline constexpr IntKey musket_shots{"shambulletcount"};
inline constexpr IntKey mines_laid{"minebulletcount"};

// Purchases.
inline constexpr IntKey skills_bought{"skillboughtcount"};
inline constexpr IntKey gear_bought{"armorboughtcount"};
inline constexpr IntKey face_parts_bought{"bodyboughtcount"};
inline constexpr IntKey weapons_bought{"wepboughtcount"};
inline constexpr IntKey guns_bought{"gunboughtcount"};
inline constexpr IntKey grenades_bought{"fragboughtcount"};
inline constexpr IntKey potions_bought{"exirboughtcount"};
inline constexpr IntKey levels_bought{"lvlboughtcount"};
inline constexpr IntKey materials_bought{"resboughtcount"};
inline constexpr IntKey decorations_bought{"tazinboughtcount"};
inline constexpr IntKey banners_bought{"bannerboughtcount"};

// Story choices that raised each faction's bar.
inline constexpr IntKey red_choices{"goodredchoice"};
inline constexpr IntKey green_choices{"goodgreenchoice"};
inline constexpr IntKey blue_choices{"goodbluechoice"};

// Kills.
inline constexpr IntKey kills{"endeadcount"};                   // of every kind
inline constexpr IntKey soldier_kills{"endeadcountsurv"};       // melee and ranged enemies, outside the fight club
inline constexpr IntKey survival_kills{"endeadcountsurvival"};  // nothing raises it
inline constexpr IntKey ranged_kills{"enarrowdeadcount"};
inline constexpr IntKey exploding_kills{"endeadexplocount"};
inline constexpr IntKey flying_kills{"endeadflcount"};
inline constexpr IntKey guardian_kills{"guardian_kill"};  // in all worlds
inline constexpr IntKey final_evil_kills{"evil_kill"};
inline constexpr IntKey end_world_kills{"wend_kill"};

// An enemy's or a prop's kind ("mush_kill", "worm", "koze") is itself the name of its counter.
constexpr IntKey kind_kills(std::string_view kind) { return IntKey(kind); }
inline constexpr IntKey pumpkins_broken = kind_kills("kado");
inline constexpr IntKey scarecrows_broken = kind_kills("matarsak");
inline constexpr IntKey dummies_broken = kind_kills("dummy");
inline constexpr IntKey jars_broken = kind_kills("koze");
inline constexpr IntKey snowballs_broken = kind_kills("snowball");
// Worlds 1 to 6.
constexpr IntKey world_kills(int world) { return IntKey("w", world, "_kill"); }
constexpr IntKey world_guardian_kills(int world) { return IntKey("guardianw", world, "_kill"); }
// That world's guardian, killed with that hero.
constexpr IntKey hero_guardian_kills(int hero, int world) { return IntKey("ch", hero, "_gw", world); }
constexpr IntKey hero_final_evil_kills(int hero) { return IntKey("ch", hero, "_gend"); }

}  // namespace razmgah::keys
