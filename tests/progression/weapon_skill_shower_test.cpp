/*
 * Checks that learned nodes lengthen the bars of Weapon_Skill_Shower. The helper show saves the
 * learned flags first and then stages the shower with its bars, so the bars are already drawn from
 * the save when a test reads them through fill.
 */
#include "progression/weapon_skill_shower.hpp"

#include <fmt/core.h>

#include "platform/ui/image.hpp"
#include "shell/keys.hpp"
#include "shell/keys/fighter.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class SkillBars : public Stage {
protected:
    // Bars that start at the fill given, with the nodes given learned.
    void show(const std::vector<std::pair<std::string, float>>& bars, const std::vector<FlagKey>& learned) {
        for (const FlagKey& node : learned) save().set(node, true);
        std::string fields, objects;
        for (const auto& [name, fill] : bars) {
            // The name serves as both the field and the object it refers to, so a bar called SW3
            // is tied to the child of that name.
            fields += fmt::format("{0}: {0}, ", name);
            objects += fmt::format("{{name: {}, Box: {{}}, Image: {{fill_amount: {}}}}}, ", name, fill);
        }
        stage(fmt::format("- {{name: Bars, Weapon_Skill_Shower: {{{}}}, children: [{}]}}", fields, objects));
    }
    float fill(std::string_view bar) const { return get<Image>(bar).fill_amount; }
};

TEST_F(SkillBars, LearnedNodesLengthenTheirBarsUpToFull) {
    show({{"SW3", 0.85F},
          {"SW4", 0.3F},
          {"SH2", 0.2F},
          {"SH3", 0.2F},
          {"SH4", 0.2F},
          {"BOW1", 0.1F},
          {"DM3", 0.5F},
          {"MW1", 0.4F}},
         {keys::sword_skill(2), keys::sword_skill(8), keys::grenade_skill(11), keys::bow_skill(3), keys::bow_skill(6),
          keys::bow_skill(9), keys::bow_skill(12), keys::gun_skill(4), keys::gun_skill(5), keys::magic_sword_skill(1),
          keys::rage_skill(1), keys::gun_skill(7)});
    // The bar began at 0.85 and stops at 1 instead of running past it.
    EXPECT_FLOAT_EQ(fill("SW3"), 1);
    EXPECT_FLOAT_EQ(fill("SW4"), 0.5F);
    EXPECT_FLOAT_EQ(fill("SH2"), 0.27F);
    EXPECT_FLOAT_EQ(fill("SH3"), 0.2F);
    EXPECT_FLOAT_EQ(fill("SH4"), 0.2F);
    // Four bow nodes together add 0.2 to the 0.1 it began with.
    EXPECT_FLOAT_EQ(fill("BOW1"), 0.3F);
    EXPECT_FLOAT_EQ(fill("DM3"), 0.6F);
    EXPECT_FLOAT_EQ(fill("MW1"), 0.4F);

    // Shown again after a purchase, each node counts once.
    save().set(keys::staff_skill(3), true);
    the<Weapon_Skill_Shower>().ShowLearned();
    EXPECT_FLOAT_EQ(fill("MW1"), 0.45F);
    // Adding to the current fill instead of the starting one would take this bar to 0.5 on the
    // second call.
    EXPECT_FLOAT_EQ(fill("BOW1"), 0.3F);
}

}  // namespace
}  // namespace razmgah
