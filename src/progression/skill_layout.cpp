/*
 * Turns the skill trees into table rows, one table for each hero and one row for each node.
 * node_row asks place_of for the node and for its parent, and derives the branch from these two
 * points. Shape and size come from skill_parent and skill_node_counts, so a change there moves the
 * drawing too.
 */
#include "progression/skill_layout.hpp"

#include <cmath>

#include <fmt/core.h>

#include "platform/scene/registry.hpp"
#include "progression/skill_descriptions.hpp"
#include "progression/skill_trees.hpp"

namespace razmgah {
namespace {

// In pixels from the centre of the tree's panel.
constexpr Vec2 root{510, 0};
constexpr float first_tier_x = 320;
constexpr float last_tier_x = -530;
constexpr float branch_gap = 112;
constexpr float sway = 12;         // every other tier stands a little higher
constexpr float node_radius = 36;  // branches end just under the rim

// The tier sets x, and the branch sets y. Going up through the parents to a node from 0 to 2 finds
// the branch even where the last tier hangs on another one: in a tree of 16, node 15 leads over
// 13, 10, 7 and 4 to 1, so it stands in the middle branch at x -530, y -18.
Vec2 place_of(int hero, int node) {
    if (node < 0) return root;
    int first_of_branch = node;
    while (first_of_branch >= skill_branches) first_of_branch = skill_parent(hero, first_of_branch);

    const int tier = node / skill_branches;
    const int last_tier = (skill_node_counts[hero] - 1) / skill_branches;
    return {std::lerp(first_tier_x, last_tier_x, float(tier) / float(last_tier)),
            float(first_of_branch - 1) * branch_gap + (tier % 2 == 0 ? sway : -sway) - sway / 2};
}

std::string whole(float number) {
    return std::to_string(std::lround(number));
}

TableRow node_row(int hero, int node) {
    const int parent = skill_parent(hero, node);
    const Vec2 place = place_of(hero, node);
    const Vec2 branch = place_of(hero, parent) - place;
    const Vec2 middle = place + branch * 0.5F;
    const SkillDescription description = describe_skill(hero, node);
    return {
        {"node", std::to_string(node)},
        {"first", fmt::format("{}", node == 0)},
        {"lockable", fmt::format("{}", parent >= 0)},
        {"lock", parent >= 0 ? numbered("Lock{}", hero) : "NoLock"},
        {"x", whole(place.x)},
        {"y", whole(place.y)},
        {"branch_x", whole(middle.x)},
        {"branch_y", whole(middle.y)},
        {"branch_length", whole(length(branch) - 2 * node_radius)},
        {"branch_angle", whole(degrees(std::atan2(branch.y, branch.x)))},
        {"icon", description.icon},
        {"title", description.title},
        {"tag", description.tag},
        {"text", description.text},
    };
}

}  // namespace

void add_skill_tables(Registry& registry) {
    for (int hero = 0; hero < hero_count; ++hero) {
        // The hero is captured by value, because the loop variable changes and is gone after the
        // loop.
        registry.add_table(numbered("skill_nodes_{}", hero), [hero] {
            std::vector<TableRow> rows;
            for (int node = 0; node < skill_node_counts[hero]; ++node) rows.push_back(node_row(hero, node));
            return rows;
        });
    }
}

}  // namespace razmgah
