#include "progression/fighter_skill_trees.hpp"

#include "shell/keys/fighter.hpp"

namespace razmgah {
namespace {

using namespace keys;

constexpr std::array<FighterTreeShape, fighter_tree_count> shapes{{
    {"ch", "", 31, general_nodes_in_use, body_skill},
    {"fr", "_6", 15, 15, grenade_skill},
    {"bow", "_2", 13, 13, bow_skill},
    {"sw", "_3", 13, 13, sword_skill},
    {"potk", "_4", 13, 13, hammer_skill},
    {"rage", "_5", 13, 13, rage_skill},
    {"mw", "_7", 13, 13, staff_skill},
    {"ms", "_8", 22, 22, magic_sword_skill},
    {"dmp", "_9", 10, 10, gun_skill},
}};

// The general tree branches three ways from nodes 1, 2 and 3; where two nodes stand side by side, either opens the
// pair after them. Slots 22, 23 and 27 to 31 are locked for good, and 24 to 26 have no lock at all.
constexpr int never = -1;
constexpr std::array<Openers, 32> general_openers{{
    {},        {},         {},         {},           {{1, 0}},     {{1, 0}},     {{2, 0}},     {{3, 0}},
    {{3, 0}},  {{4, 5}},   {{4, 5}},   {{6, 0}},     {{7, 8}},     {{7, 8}},     {{9, 10}},    {{9, 10}},
    {{11, 0}}, {{12, 13}}, {{12, 13}}, {{14, 15}},   {{14, 15}},   {{16, 0}},    {{never, 0}}, {{never, 0}},
    {},        {},         {},         {{never, 0}}, {{never, 0}}, {{never, 0}}, {{never, 0}}, {{never, 0}},
}};

// The magic swords' tree is four chains, one for each sword, and the two guns' tree two.
constexpr std::array<int, 4> magic_sword_chains{1, 7, 12, 17};
constexpr std::array<int, 2> gun_chains{1, 6};

template <std::size_t count>
constexpr bool starts_a_chain(const std::array<int, count>& firsts, int node) {
    for (const int first : firsts) {
        if (first == node) return true;
    }
    return false;
}

}  // namespace

const std::array<TreeCompletion, 7> tree_completions{{
    {FighterTree::mw, staff_tree_complete, {13, 12, 10}},
    {FighterTree::bow, bow_tree_complete, {13, 12, 10}},
    {FighterTree::potk, hammer_tree_complete, {13, 12, 10}},
    {FighterTree::sw, sword_tree_complete, {13, 12, 10}},
    {FighterTree::rage, rage_tree_complete, {13, 12, 10}},
    {FighterTree::fr, grenade_tree_complete, {13, 14, 15}},
    {FighterTree::general, body_tree_complete, {19, 20, 21, 22, 23}},
}};

const FighterTreeShape& shape_of(FighterTree tree) {
    return shapes[std::size_t(tree)];
}

FighterTree fighter_tree(int index) {
    return FighterTree(index);
}

Openers openers_of(FighterTree tree, int node) {
    if (node < 1 || node > shape_of(tree).slots) return {};
    switch (tree) {
        case FighterTree::general: {
            const Openers openers = general_openers[std::size_t(node)];
            return openers.nodes[0] == never ? Openers{} : openers;
        }
        case FighterTree::ms: return starts_a_chain(magic_sword_chains, node) ? Openers{} : Openers{{node - 1, 0}};
        case FighterTree::dmp: return starts_a_chain(gun_chains, node) ? Openers{} : Openers{{node - 1, 0}};
        default:
            // Three branches, on which each node opens the one three further on.
            return node <= 3 ? Openers{} : Openers{{node - 3, 0}};
    }
}

bool has_lock(FighterTree tree, int node) {
    if (tree == FighterTree::general && node >= 1 && node <= 31) {
        const Openers openers = general_openers[std::size_t(node)];
        return openers.nodes[0] != 0;
    }
    return openers_of(tree, node).nodes[0] != 0;
}

BodyBonus body_bonus(int node) {
    switch (node) {
        case 1:
        case 5:
        case 9:
        case 15: return BodyBonus::speed;
        case 3:
        case 7:
        case 13: return BodyBonus::health;
        default: return BodyBonus::none;
    }
}

}  // namespace razmgah
