// The stat panels: a melee weapon's figures with the nodes learned, and the secondary classes'.

#include "weapon_shop/weapon_stats.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/fighter.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Both panels write into bare named texts, so each check reads a figure by its text's name. The
// save is there before any stage, which lets a test learn nodes before or after open().
class WeaponStats : public Stage {
protected:
    // Each panel field is given the name of its own text object: "bow" and "dmg" make the field
    // bowdmg and the text bowdmg. The weapon list has 22 entries, so 0 to 21 are the indexes that
    // have a picture.
    void open() {
        std::string melee = "Weapon: [", texts;
        for (int i = 0; i < 22; ++i) melee += std::string(i ? ", " : "") + "heroes/fighter/weapons/axe";
        melee += "], Weapon_Show: Picture";
        for (const char* text : {"lpower", "hpower", "speed", "range", "texthpowerbase"}) {
            melee += std::string(", ") + text + ": " + text;
            texts += std::string(", {name: ") + text + ", Text: {text: scene}}";
        }
        std::string secondary;
        for (const char* kind : {"bow", "mw", "sh", "dmp", "sham"}) {
            for (const char* what : {"dmg", "ammo", "speed"}) {
                const std::string name = std::string(kind) + what;
                secondary += (secondary.empty() ? "" : ", ") + name + ": " + name;
                texts += ", {name: " + name + ", Text: {}}";
            }
        }
        stage("[{name: Melee, weapon_power_shower: {" + melee + "}}, {name: Secondary, weapon2_power_shower: {" +
              secondary + "}}, {name: Picture, Image: {}}" + texts + "]");
    }
    void learn(FlagKey (*tree)(int), std::initializer_list<int> nodes) {
        for (const int node : nodes) save().set(tree(node), true);
    }
    // Shows one weapon and joins its four figures with single spaces, so a blank figure reads as
    // two spaces in a row.
    std::string melee_panel(int weapon) {
        the<weapon_power_shower>().adad(weapon);
        return text_of("lpower") + " " + text_of("hpower") + " " + text_of("speed") + " " + text_of("range");
    }
};

TEST_F(WeaponStats, TheMeleePanelAddsTheNodesOfTheWeaponsClassOnly) {
    open();
    EXPECT_EQ(melee_panel(0), "25 40 1.62 3");
    EXPECT_EQ(text_of("texthpowerbase"), "قدرت حملات سنگين");
    // Nodes add up from here on, since nothing takes them back, and the next adad() counts them
    // without a new stage.
    learn(keys::sword_skill, {2});
    EXPECT_EQ(melee_panel(3), "25 42 1.675 3.35");
    learn(keys::sword_skill, {8, 4});
    // Weapon 0 stood at 25 40 1.62 3: nodes 2, 4 and 8 together give it 3 lpower, 0.15 speed and
    // 0.5 range, and leave hpower alone.
    EXPECT_EQ(melee_panel(0), "28 40 1.77 3.5");
    EXPECT_EQ(melee_panel(4), "28 42 1.4 2.8");  // the axes take the odd nodes
    learn(keys::sword_skill, {5});
    EXPECT_EQ(melee_panel(5), "29 42 1.455 3.1");
    learn(keys::hammer_skill, {2, 4, 6, 8, 10, 12});
    EXPECT_EQ(melee_panel(11), "37 55 1.3 4.72");
    EXPECT_EQ(melee_panel(16), "27 40 1.97 2.75");  // the knives take the odd hammer nodes

    // This weapon has no hpower figure, and the caption beside it changes as well.
    EXPECT_EQ(melee_panel(21), "30  1.2 4");
    EXPECT_EQ(text_of("texthpowerbase"), "قدرت این سلاح افسانه اي");
    learn(keys::magic_sword_skill, {17, 19});
    EXPECT_EQ(melee_panel(21), "36  1.2 4");
    EXPECT_EQ(melee_panel(18), "28 از آسمان با قدرت رعد به دشمنان آسيب ميزند  1.55 3");

    // Past the rows, the heavy row stays and the last figures are shown again; past the pictures, nothing is.
    the<weapon_power_shower>().Weapon.push_back({});
    EXPECT_EQ(melee_panel(22), "28 از آسمان با قدرت رعد به دشمنان آسيب ميزند  1.55 3");
    // 40 is past the 23 entries now in the list: the number is still taken into wep_num, but the
    // texts keep weapon 18's figures.
    the<weapon_power_shower>().adad(40);
    EXPECT_EQ(the<weapon_power_shower>().wep_num, 40);
    EXPECT_EQ(text_of("lpower"), "28");
}

TEST_F(WeaponStats, TheSecondaryPanelIsFilledOnceWithTheNodesLearned) {
    // The nodes must be learned before open(), because this panel is not filled again once the
    // stage stands.
    learn(keys::staff_skill, {1, 4, 7, 10});
    learn(keys::bow_skill, {1, 4, 7, 10, 2, 3});
    learn(keys::gun_skill, {8});
    open();
    EXPECT_EQ(text_of("mwammo"), "تعداد تير: 22");
    EXPECT_EQ(text_of("mwdmg"), "قدرت تير: 18");
    EXPECT_EQ(text_of("bowammo"), "تعداد تير: 17");
    EXPECT_EQ(text_of("bowdmg"), "قدرت تير: 29");
    EXPECT_EQ(text_of("bowspeed"), "سرعت تير: 120");
    EXPECT_EQ(text_of("shamammo"), "تعداد تير: 17");
    EXPECT_EQ(text_of("dmpammo"), "تعداد تير: 8");
    EXPECT_EQ(text_of("dmpspeed"), "سرعت تير: 210");
    EXPECT_EQ(text_of("shdmg"), "قدرت تير: 48");
    EXPECT_EQ(text_of("shspeed"), "سرعت تير: 180");
}

}  // namespace
}  // namespace razmgah
