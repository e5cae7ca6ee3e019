// The shape of the fighter's nine skill trees: the general one and one for each family of weapons.
#pragma once

#include <array>
#include <string_view>

#include "platform/store/key.hpp"

namespace razmgah {

// In the order of the trees' page lists, panelsCH0 to panelsCH8.
enum class FighterTree { general, fr, bow, sw, potk, rage, mw, ms, dmp };
inline constexpr int fighter_tree_count = 9;

struct FighterTreeShape {
    std::string_view stem;    // of the node keys and of the purchases, "skill<stem><n>"
    std::string_view suffix;  // of the markers' names: "" for the general tree, else "_2" to "_9"
    int slots;                // nodes that have markers and a page
    int sold;                 // nodes 1 to `sold` have a key and can be bought
    FlagKey (*key)(int node);
};

const FighterTreeShape& shape_of(FighterTree tree);
FighterTree fighter_tree(int index);

// The nodes whose learning lifts a node's lock: none for a node that is open from the start, or for one that no
// node opens (`has_lock` tells them apart). Nodes count from 1.
struct Openers {
    std::array<int, 2> nodes{};  // 0 for none
    bool opens(int node) const { return node > 0 && (nodes[0] == node || nodes[1] == node); }
};
Openers openers_of(FighterTree tree, int node);
bool has_lock(FighterTree tree, int node);

// The general tree's slots that are drawn and sold; the rest have no key and nothing to give.
inline constexpr int general_nodes_in_use = 16;

// A learned general node that adds to the fighter's run speed or full health.
enum class BodyBonus { none, speed, health };
BodyBonus body_bonus(int node);
inline constexpr float body_bonus_amount = 5;

// A tree counts as complete when the done markers of these nodes are all in sight.
struct TreeCompletion {
    FighterTree tree;
    FlagKey flag;
    std::array<int, 5> nodes;  // 0 past the last
};
extern const std::array<TreeCompletion, 7> tree_completions;

}  // namespace razmgah
