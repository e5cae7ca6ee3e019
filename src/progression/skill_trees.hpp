// The shape of the heroes' skill trees: three branches, on which each node opens the one three further on.
#pragma once

#include "heroes/hero_profiles.hpp"

namespace razmgah {

inline constexpr int skill_branches = 3;
inline constexpr int skill_node_counts[hero_count] = {15, 15, 18, 16, 18, 20, 20, 20, 18, 18, 18, 18, 18, 20};

// The node that opens this one; negative for the three that are open from the start.
constexpr int skill_parent(int hero, int node) {
    // A last tier that is not full hangs on other branches.
    if (skill_node_counts[hero] == 16 && node == 15) return 13;
    if (node == 18) return 17;
    if (node == 19) return 15;
    return node - skill_branches;
}

// A tree is complete when these are learned: the tips of the branches, and all that lies beyond the fifth tier.
constexpr bool in_final_tier(int hero, int node) {
    for (int later = node + 1; later < skill_node_counts[hero]; ++later) {
        if (skill_parent(hero, later) == node) return node >= 5 * skill_branches;
    }
    return true;
}

}  // namespace razmgah
