// Save keys: the custom fighter's body and skill trees.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr FloatKey fighter_health{"pl_health"};
inline constexpr FloatKey fighter_speed{"pl_speed"};
inline constexpr FloatKey fighter_walk_speed{"pl_walk"};
inline constexpr FloatKey fighter_skill_health{"pl_healthplaceholder"};  // the share of health that skills give
inline constexpr FloatKey fighter_skill_speed{"pl_speedplaceholder"};    // the share of speed that skills give
inline constexpr TextKey fighter_main_weapon{"weapon_main"};             // noted by the fighter

// Whether a node is learned. Nodes count from 1.
constexpr FlagKey body_skill(int node) { return FlagKey("skillch", node); }      // 16 nodes
constexpr FlagKey rage_skill(int node) { return FlagKey("skillrage", node); }    // 13 nodes
constexpr FlagKey sword_skill(int node) { return FlagKey("skillsw", node); }     // 13 nodes
constexpr FlagKey hammer_skill(int node) { return FlagKey("skillpotk", node); }  // 13 nodes, for big weapons and knives
constexpr FlagKey bow_skill(int node) { return FlagKey("skillbow", node); }      // 13 nodes
constexpr FlagKey staff_skill(int node) { return FlagKey("skillmw", node); }     // 13 nodes
constexpr FlagKey grenade_skill(int node) { return FlagKey("skillfr", node); }   // 15 nodes
constexpr FlagKey magic_sword_skill(int node) { return FlagKey("skillms", node); }  // 22 nodes
constexpr FlagKey gun_skill(int node) { return FlagKey("skilldmp", node); }         // 10 nodes

// Whether a whole tree is learned.
inline constexpr FlagKey body_tree_complete{"chskilldone"};
inline constexpr FlagKey rage_tree_complete{"rageskilldone"};
inline constexpr FlagKey sword_tree_complete{"swskilldone"};
inline constexpr FlagKey hammer_tree_complete{"potkskilldone"};
inline constexpr FlagKey bow_tree_complete{"bowskilldone"};
inline constexpr FlagKey staff_tree_complete{"mwskilldone"};
inline constexpr FlagKey grenade_tree_complete{"fragskilldone"};

}  // namespace razmgah::keys
