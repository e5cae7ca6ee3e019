/*
 * Builds the lists of bonuses that a hero's skill nodes can give, whether learned or not; the
 * caller checks the save. Melee bonuses combine a row of common_powers with the hero's entries in
 * own_powers, while body bonuses follow one pattern with a few exceptions.
 */
#include "heroes/skill_powers.hpp"

#include "heroes/hero_profiles.hpp"
#include "heroes/selection.hpp"

namespace razmgah {
namespace {

using enum SkillPower::Figure;

// Nodes 0 and 6 strengthen the light attack, 3 and 12 the heavy one; one more node quickens both. 0 is no bonus.
struct CommonPowers {
    float light;
    float first_heavy, second_heavy;
    int quickening_node;
    float quickening;
};

constexpr CommonPowers common_powers[hero_count] = {
    {2, 2, 2, 5, 0.03F},   // 0
    {2, 2, 2, 5, 0.03F},   // 1
    {2, 2, 2, 15, 0.03F},  // 2
    {2, 2, 2, 5, 0.03F},   // 3
    {2, 2, 2, 15, 0.03F},  // 4
    {2, 2, 2, 15, 0.02F},  // 5
    {2, 0, 0},             // 6
    {2, 1, 1, 15, 0.03F},  // 7
    {0, 2, 1},             // 8
    {2, 2, 2, 15, 0.03F},  // 9
    {2, 2, 2, 15, 0.03F},  // 10
    {2, 2, 2, 15, 0.03F},  // 11
    {2, 2, 2},             // 12
    {2, 1, 1, 15, 0.02F},  // 13
};

// The first number is the hero and the second the node. Node 15 of hero 12 has two entries because
// it raises both attacks.
constexpr std::pair<int, SkillPower> own_powers[] = {
    {3, {3, spear_damage, 3}},       {3, {14, spear_damage, 3}},      {3, {15, spear_damage, 3}},
    {6, {2, heavy_cooldown, 0.15F}}, {6, {8, heavy_cooldown, 0.15F}}, {12, {15, light_damage, 2}},
    {12, {15, heavy_damage, 2}},
};

}  // namespace

std::vector<SkillPower> skill_powers(int hero) {
    if (!is_hero(hero)) return {};
    const CommonPowers& common = common_powers[hero];
    std::vector<SkillPower> powers = {
        {0, light_damage, common.light},
        {3, heavy_damage, common.first_heavy},
        {6, light_damage, common.light},
        {12, heavy_damage, common.second_heavy},
        {common.quickening_node, both_cooldowns, common.quickening},
    };
    // Drops the zeros of the table: hero 6 keeps just nodes 0 and 6 here, then gains 2 and 8
    // below. A row without a quickening node loses that entry too.
    std::erase_if(powers, [](const SkillPower& power) { return power.amount == 0; });
    for (const auto& [owner, power] : own_powers) {
        if (owner == hero) powers.push_back(power);
    }
    // Power::guards is indexed by position in this list, so its order must not vary between calls,
    // nor its length pass 26; the longest now, for hero 3, is 8.
    return powers;
}

std::vector<BodyPower> body_powers(int hero) {
    using enum BodyPower::Figure;
    const bool barzin = hero == heroes::barzin;
    const int pace = barzin ? 2 : 1;
    const int top_ceiling = barzin ? 30 : hero == heroes::azar || hero == heroes::gordafarid ? 35 : 40;
    // A later ceiling replaces an earlier one, so node 13 must stay after node 4: for barzin 20
    // becomes 30, not 50.
    std::vector<BodyPower> powers = {
        {1, health, 10},
        {4, regeneration_ceiling, barzin ? 20 : 25},
        {7, speed, pace},
        {9, speed, pace},
        {10, health, 10},
        {11, speed, pace},
        {13, regeneration_ceiling, top_ceiling},
    };
    if (hero == heroes::jamshid || hero == heroes::arsalan) powers.push_back({16, health, 5});
    return powers;
}

}  // namespace razmgah
