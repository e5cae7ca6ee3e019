/*
 * Lengthens the weapon bars by the skill nodes that are learned in the save. A constant table ties
 * nodes to bars, and both the table and the field names number the bars through the same list of
 * groups. The starting lengths are read once from the images; each later drawing begins from them
 * again, so ShowLearned can be called any number of times without adding a step twice.
 */
#include "progression/weapon_skill_shower.hpp"

#include <fmt/core.h>

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/fighter.hpp"

namespace razmgah {
namespace {

using namespace keys;

// The order fixes the index of every bar, four to a group. DM must stay last, because it has only
// three bars and a group after it would start one index too late.
constexpr std::array<std::string_view, 9> groups{"SW", "AX", "PTK", "KNF", "BOW", "MW", "SH", "FR", "DM"};

// Gives the index in bars for a group and a number from 1: "PTK" is the third group, so its bar 2
// is 8 + 2 - 1 = 9. An unknown group gives -1, which must not get into the steps, since
// ShowLearned uses the index unchecked. For DM the highest number is 3, index 34.
constexpr int bar(std::string_view group, int number) {
    int first = 0;
    for (const std::string_view each : groups) {
        if (each == group) return first + number - 1;
        first += 4;
    }
    return -1;
}

// One learned node makes one bar longer by step, a share of the full length. Rows for the same bar
// add up, and their order does not matter. A bar without a row, such as SH3, stays at its starting
// length.
struct BarStep {
    int bar;
    FlagKey node;
    float step;
};

// Nodes that lengthen two bars appear once for each.
// clang-format off
constexpr BarStep steps[] = {
    {bar("SW", 1), sword_skill(4), 0.05F},   {bar("SW", 1), sword_skill(10), 0.05F},
    {bar("SW", 2), sword_skill(6), 0.05F},   {bar("SW", 2), sword_skill(12), 0.05F},
    {bar("SW", 3), sword_skill(2), 0.1F},    {bar("SW", 3), sword_skill(8), 0.1F},
    {bar("SW", 4), sword_skill(2), 0.1F},    {bar("SW", 4), sword_skill(8), 0.1F},
    {bar("AX", 1), sword_skill(1), 0.05F},   {bar("AX", 1), sword_skill(7), 0.05F},
    {bar("AX", 2), sword_skill(3), 0.05F},   {bar("AX", 2), sword_skill(9), 0.05F},
    {bar("AX", 3), sword_skill(5), 0.1F},    {bar("AX", 3), sword_skill(11), 0.1F},
    {bar("AX", 4), sword_skill(5), 0.1F},    {bar("AX", 4), sword_skill(11), 0.1F},
    {bar("PTK", 1), hammer_skill(4), 0.06F}, {bar("PTK", 1), hammer_skill(10), 0.06F},
    {bar("PTK", 2), hammer_skill(6), 0.06F}, {bar("PTK", 2), hammer_skill(12), 0.06F},
    {bar("PTK", 3), hammer_skill(2), 0.1F},  {bar("PTK", 3), hammer_skill(8), 0.1F},
    {bar("PTK", 4), hammer_skill(2), 0.1F},  {bar("PTK", 4), hammer_skill(8), 0.1F},
    {bar("KNF", 1), hammer_skill(1), 0.06F}, {bar("KNF", 1), hammer_skill(7), 0.06F},
    {bar("KNF", 2), hammer_skill(3), 0.06F}, {bar("KNF", 2), hammer_skill(9), 0.06F},
    {bar("KNF", 3), hammer_skill(5), 0.1F},  {bar("KNF", 3), hammer_skill(11), 0.1F},
    {bar("KNF", 4), hammer_skill(5), 0.1F},  {bar("KNF", 4), hammer_skill(11), 0.1F},
    {bar("BOW", 1), bow_skill(3), 0.05F},    {bar("BOW", 1), bow_skill(6), 0.05F},
    {bar("BOW", 1), bow_skill(9), 0.05F},    {bar("BOW", 1), bow_skill(12), 0.05F},
    {bar("BOW", 2), bow_skill(8), 0.07F},    {bar("BOW", 2), bow_skill(11), 0.07F},
    {bar("BOW", 3), bow_skill(2), 0.07F},
    {bar("BOW", 4), bow_skill(1), 0.05F},    {bar("BOW", 4), bow_skill(4), 0.05F},
    {bar("BOW", 4), bow_skill(7), 0.05F},    {bar("BOW", 4), bow_skill(10), 0.05F},
    {bar("MW", 1), staff_skill(3), 0.05F},   {bar("MW", 1), staff_skill(6), 0.05F},
    {bar("MW", 1), staff_skill(9), 0.05F},   {bar("MW", 1), staff_skill(12), 0.05F},
    {bar("MW", 2), staff_skill(8), 0.07F},   {bar("MW", 2), staff_skill(11), 0.07F},
    {bar("MW", 3), staff_skill(2), 0.07F},
    {bar("MW", 4), staff_skill(1), 0.05F},   {bar("MW", 4), staff_skill(4), 0.05F},
    {bar("MW", 4), staff_skill(7), 0.05F},   {bar("MW", 4), staff_skill(10), 0.05F},
    // Node 11 counts once, on the second bar only, as the matching nodes of the bow and the staff do.
    {bar("SH", 1), grenade_skill(2), 0.05F}, {bar("SH", 2), grenade_skill(11), 0.07F},
    {bar("SH", 4), grenade_skill(8), 0.05F},
    {bar("FR", 1), grenade_skill(3), 0.05F}, {bar("FR", 1), grenade_skill(9), 0.05F},
    {bar("FR", 2), grenade_skill(1), 0.05F}, {bar("FR", 2), grenade_skill(7), 0.05F},
    {bar("FR", 3), grenade_skill(6), 0.05F}, {bar("FR", 3), grenade_skill(12), 0.05F},
    {bar("FR", 4), grenade_skill(4), 0.05F}, {bar("FR", 4), grenade_skill(10), 0.05F},
    {bar("DM", 1), gun_skill(1), 0.05F},     {bar("DM", 2), gun_skill(3), 0.05F},
    {bar("DM", 3), gun_skill(4), 0.05F},     {bar("DM", 3), gun_skill(5), 0.05F},
};
// clang-format on

}  // namespace

void Weapon_Skill_Shower::describe(Schema<Weapon_Skill_Shower>& schema) {
    for (int index = 0; index < bar_count; ++index) {
        // Index 34 gives group 34 / 4 = 8 and number 34 % 4 + 1 = 3, hence "DM3". Content binds
        // its images by these names.
        const std::string name = fmt::format("{}{}", groups[std::size_t(index / 4)], index % 4 + 1);
        schema.field_at<Ref<Image>>(name,
                                    [index](Weapon_Skill_Shower& self) { return &self.bars[std::size_t(index)]; });
    }
    schema.operation("ShowLearned", &Weapon_Skill_Shower::ShowLearned);
}

void Weapon_Skill_Shower::start() {
    // The lengths must be read before the first ShowLearned, which overwrites them in the images.
    // A bar that content leaves unset keeps a starting length of 0 and is skipped when drawing.
    for (int index = 0; index < bar_count; ++index) {
        if (const Image* image = bars[std::size_t(index)]) starting_fills[std::size_t(index)] = image->fill_amount;
    }
    ShowLearned();
}

void Weapon_Skill_Shower::ShowLearned() {
    // Works on a copy, so that the starting lengths survive. If SW1 starts at 0.4 and sword nodes
    // 4 and 10 are learned, it is drawn at 0.4 + 0.05 + 0.05 = 0.5.
    std::array<float, bar_count> fills = starting_fills;
    for (const BarStep& each : steps) {
        if (save().get(each.node)) fills[std::size_t(each.bar)] += each.step;
    }
    for (int index = 0; index < bar_count; ++index) {
        if (Image* image = bars[std::size_t(index)]) image->set_fill_amount(fills[std::size_t(index)]);
    }
}

}  // namespace razmgah
