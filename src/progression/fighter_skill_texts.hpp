// What each node of the fighter's trees does, in the player's words, and what the trees and their bars are called.
#pragma once

#include <string>
#include <vector>

#include "progression/fighter_skill_trees.hpp"
#include "progression/skill_descriptions.hpp"

namespace razmgah {

struct FighterTreeLook {
    std::string name, icon, color;
};
const FighterTreeLook& look_of(FighterTree tree);

SkillDescription describe_fighter_skill(FighterTree tree, int node);
// What a node costs, and how it is opened: from the start, or by learning one of the nodes before it.
std::string lock_text(FighterTree tree, int node);

// A bar of a weapon tree: its field on the bar shower, the weapon's name and what the bar measures.
struct SkillBarLabel {
    std::string field, weapon, label;
    float starting_fill;
};
std::vector<SkillBarLabel> bars_of(FighterTree tree);

}  // namespace razmgah
