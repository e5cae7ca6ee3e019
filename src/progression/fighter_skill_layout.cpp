/*
 * Works out the rows of the tables from which the fighter's skill trees are drawn. For a node,
 * spot_of picks a lane and a tier, grid_of gives the tree's spacing, and place_of turns both into
 * pixels; node_row adds the branches from the node's openers and its texts. bar_rows stacks the
 * bars of a weapon tree from the top down. Nothing here keeps state: add_fighter_skill_tables
 * hands the registry callables that compute their rows from the trees' shapes, openers and texts.
 */
#include "progression/fighter_skill_layout.hpp"

#include <cmath>

#include <fmt/core.h>

#include "platform/scene/registry.hpp"
#include "progression/fighter_skill_texts.hpp"

namespace razmgah {
namespace {

// In pixels from the centre of the tree's panel.
constexpr Vec2 root{510, 0};
// Tier 0 stands here and the last tier at last_tier_x, so x falls as the tier rises.
constexpr float first_tier_x = 320;
constexpr float last_tier_x = -480;
constexpr float last_tier_x_beside_bars = -190;  // the bars stand at the left
constexpr float node_radius = 36;                // branches end just under the rim
constexpr float bar_top = -158, bar_heading = 34, bar_height = 33, bar_group_gap = 10;

// Where a node stands: its lane across the panel, from the top, and its tier along the tree.
struct Spot {
    // Both count from 0. A lane of 0.5 lies midway between lanes 0 and 1, which centres a node
    // before the two it opens.
    float lane, tier;
};

struct Grid {
    // There must be at least two tiers, since place_of divides by tiers - 1.
    int lanes, tiers;
    float lane_gap;
    float stagger;  // every other lane stands this much further along, so that close lanes do not touch
};

Grid grid_of(FighterTree tree) {
    switch (tree) {
        case FighterTree::general: return {5, 4, 74, 70};
        case FighterTree::ms: return {4, 6, 92, 0};
        case FighterTree::dmp: return {2, 5, 150, 0};
        // Rounds up to whole tiers of three: 13 slots give (13 + 2) / 3 = 5, and so do 15.
        default: return {3, (shape_of(tree).slots + 2) / 3, 112, 0};
    }
}

Spot spot_of(FighterTree tree, int node) {
    const int n = node - 1;
    switch (tree) {
        case FighterTree::general: {
            // Two lanes for the branch of node 1, one for that of 2, two for that of 3.
            static constexpr Spot spots[] = {{0.5F, 0}, {2, 0}, {3.5F, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                                             {0, 2},    {1, 2}, {2, 2},    {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}};
            // Nodes past the sixteen listed share the spot of node 16, which keeps the lookup in
            // range.
            return n < std::ssize(spots) ? spots[n] : Spot{2, 3};
        }
        case FighterTree::ms: {
            static constexpr int firsts[] = {1, 7, 12, 17};
            // Steps back to the chain that holds the node: 14 is below 17 but not below 12, so it
            // gets lane 2 and tier 14 - 12 = 2. The firsts must match magic_sword_chains, or
            // branches would cross lanes.
            int lane = 3;
            while (lane > 0 && node < firsts[lane]) --lane;
            return {float(lane), float(node - firsts[lane])};
        }
        case FighterTree::dmp: return {float(n / 5), float(n % 5)};
        // openers_of goes back by three here, which is the same lane one tier earlier, so branches
        // run straight along their lanes.
        default: return {float(n % 3), float(n / 3)};
    }
}

bool has_bars(FighterTree tree) {
    return !bars_of(tree).empty();
}

Vec2 place_of(FighterTree tree, int node) {
    // Openers hold 0 where there is no node, so the branch of a first node starts at the
    // medallion.
    if (node <= 0) return root;
    const Grid grid = grid_of(tree);
    const Spot spot = spot_of(tree, node);
    const float last_x = has_bars(tree) ? last_tier_x_beside_bars : last_tier_x;
    // Node 4 of sw has lane 0 and tier 1 of 5, beside bars: x = 320 - 510 / 4 = 192.5, written as
    // 193, and y = (0 - 1) * 112 = -112.
    const float along = std::lerp(first_tier_x, last_x, spot.tier / float(grid.tiers - 1));
    // Only whole odd lanes match: 0.5 and 3.5 leave 0.5 and 1.5, so the first nodes of the general
    // tree keep their place.
    const bool staggered = std::fmod(spot.lane, 2.0F) == 1;
    return {along - (staggered ? grid.stagger : 0), (spot.lane - float(grid.lanes - 1) / 2) * grid.lane_gap};
}

std::string whole(float number) {
    return std::to_string(std::lround(number));
}

// A branch from `from` to the node at `to`, named by its number.
void add_branch(TableRow& row, int number, Vec2 from, Vec2 to) {
    // For node 2 of the general tree, from (510, 0) to (320, 0), the middle is (415, 0), the
    // length 190 - 72 = 118 and the angle 0. Nodes that share a spot would give a negative length,
    // hence the floor of 0.
    const Vec2 branch = from - to;
    const Vec2 middle = to + branch * 0.5F;
    const std::string prefix = fmt::format("branch{}_", number);
    row.emplace_back(prefix + "x", whole(middle.x));
    row.emplace_back(prefix + "y", whole(middle.y));
    row.emplace_back(prefix + "length", whole(std::max(length(branch) - 2 * node_radius, 0.0F)));
    row.emplace_back(prefix + "angle", whole(degrees(std::atan2(branch.y, branch.x))));
}

TableRow node_row(FighterTree tree, int node) {
    const FighterTreeShape& shape = shape_of(tree);
    // Slots past `sold` still get a row, marked as not drawn and with "ONStart" in place of a
    // purchase name such as "skill_25", node 5 of bow.
    const bool drawn = node <= shape.sold;
    const Openers openers = openers_of(tree, node);
    const Vec2 place = place_of(tree, node);
    const SkillDescription description = describe_fighter_skill(tree, node);
    TableRow row{
        {"node", std::to_string(node)},
        {"page", std::to_string(node - 1)},
        {"drawn", fmt::format("{}", drawn)},
        {"first", fmt::format("{}", node == 1)},
        {"lockable", fmt::format("{}", has_lock(tree, node))},
        {"two_branches", fmt::format("{}", openers.nodes[1] != 0)},
        {"purchase", drawn ? fmt::format("skill{}{}", shape.stem, node) : "ONStart"},
        {"x", whole(place.x)},
        {"y", whole(place.y)},
        {"icon", description.icon},
        {"title", description.title},
        {"tag", description.tag},
        {"text", description.text},
        {"lock_text", lock_text(tree, node)},
    };
    add_branch(row, 1, place_of(tree, openers.nodes[0]), place);
    // With a single opener the first branch is repeated, so that each row has the same columns;
    // two_branches is false then.
    add_branch(row, 2, place_of(tree, openers.nodes[1] != 0 ? openers.nodes[1] : openers.nodes[0]), place);
    return row;
}

std::vector<TableRow> bar_rows(FighterTree tree) {
    std::vector<TableRow> rows;
    // For sw the first weapon's bars land at -124, -91, -58 and -25; the gap and the second
    // heading then put the next one at 8 + 10 + 34 = 52.
    float y = bar_top;
    std::string weapon;
    for (const SkillBarLabel& bar : bars_of(tree)) {
        // Only a change from the bar before starts a heading, so bars_of has to keep a weapon's
        // bars together.
        const bool heading = bar.weapon != weapon;
        if (heading) {
            if (!weapon.empty()) y += bar_group_gap;
            y += bar_heading;
            weapon = bar.weapon;
        }
        rows.push_back({
            {"field", bar.field},
            {"weapon", bar.weapon},
            {"label", bar.label},
            {"fill", fmt::format("{}", bar.starting_fill)},
            {"heading", fmt::format("{}", heading)},
            {"heading_y", whole(-bar_heading)},
            {"y", whole(y)},
        });
        y += bar_height;
    }
    return rows;
}

}  // namespace

void add_fighter_skill_tables(Registry& registry) {
    registry.add_table("fighter_skill_trees", [] {
        std::vector<TableRow> rows;
        for (int index = 0; index < fighter_tree_count; ++index) {
            const FighterTreeLook& look = look_of(fighter_tree(index));
            rows.push_back({{"tree", std::to_string(index)},
                            {"name", look.name},
                            {"icon", look.icon},
                            {"color", look.color},
                            {"first", fmt::format("{}", index == 0)}});
        }
        return rows;
    });
    for (int index = 0; index < fighter_tree_count; ++index) {
        const FighterTree tree = fighter_tree(index);
        // The tree is captured by value, so the callable does not depend on the loop's variables.
        registry.add_table(numbered("fighter_skill_nodes_{}", index), [tree] {
            std::vector<TableRow> rows;
            for (int node = 1; node <= shape_of(tree).slots; ++node) rows.push_back(node_row(tree, node));
            return rows;
        });
        // The general, rage and ms trees have no bars, and their tables are registered with no
        // rows.
        registry.add_table(numbered("fighter_skill_bars_{}", index), [tree] { return bar_rows(tree); });
    }
}

}  // namespace razmgah
