/*
 * Works out the figures that the shop prints beside its weapons: a base value for each weapon plus
 * what the learned skill nodes add. For melee weapons, adad takes a weapon number, shows its
 * picture and calls refresh, which joins the base table with the bonus of the weapon's class. For
 * secondary weapons, start computes and writes all the figures in one go, with no choice involved.
 * Both only read the save, so a node learned later shows up the next time these methods run.
 */
#include "weapon_shop/weapon_stats.hpp"

#include <array>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/fighter.hpp"

namespace razmgah {
namespace {

constexpr std::string_view heavy_label = "قدرت حملات سنگين";
constexpr std::string_view legend_label = "قدرت این سلاح افسانه اي";

struct MeleeBase {
    int light;
    int heavy;  // none for the magic swords, which say what they do instead
    float speed, range;
};

// Indexed by the melee weapon's number, and so tied to the cases in bonus_of. The last four
// entries, 18 to 21, are the magic swords.
constexpr std::array<MeleeBase, 22> melee_bases{{
    {25, 40, 1.62F, 3},     {27, 39, 1.75F, 3},     {26, 41, 1.62F, 2.85F}, {25, 42, 1.6F, 3.1F},
    {28, 42, 1.4F, 2.8F},   {29, 42, 1.38F, 2.85F}, {29, 44, 1.35F, 2.77F}, {27, 38, 2.05F, 2.7F},
    {27, 40, 2, 2.7F},      {29, 39, 2.03F, 2.65F}, {28, 40, 1.95F, 2.7F},  {31, 49, 1.15F, 4.22F},
    {32, 50, 1.13F, 4.25F}, {31, 49, 1.18F, 4.19F}, {29, 47, 1.25F, 4.15F}, {33, 48, 1.16F, 4.2F},
    {27, 40, 1.97F, 2.75F}, {26, 42, 1.52F, 3.1F},  {28, 0, 1.55F, 3},      {25, 0, 1.5F, 3.1F},
    {25, 0, 1.75F, 3.05F},  {30, 0, 1.2F, 4},
}};

// Indexed by the weapon's number less 18, so weapon 19 takes the second text.
constexpr std::array<std::string_view, 4> legends{
    "از آسمان با قدرت رعد به دشمنان آسيب ميزند ",
    "حملات سنگين آن بسيار بزرگ و قوي است",
    "با حمله کردن به دشمنان آنها براي چند ثانيه در آتش ميسوزند",
    "",
};

// What the learned nodes of a class add: each key in a list adds its amount once.
struct MeleeBonus {
    std::array<int, 3> light_nodes;  // 0 ends a list
    int light;
    std::array<int, 2> heavy_nodes;
    int heavy;
    // Kept as one list because a single count of learned nodes raises both speed and range.
    std::array<int, 2> reach_nodes;  // each adds to speed and range
    // Turns a node's number into its save key. Classes can share a tree as long as their node
    // numbers differ, as swords and axes do.
    FlagKey (*tree)(int);
};

// For each reach node learned. Both nodes together give 0.15 more speed and 0.5 more range.
constexpr float speed_step = 0.075F;
constexpr float range_step = 0.25F;

// The swords take the even sword nodes and the axes the odd; the knives the odd hammer nodes and the clubs the even.
constexpr MeleeBonus swords{{4, 10}, 3, {6, 12}, 3, {2, 8}, keys::sword_skill};
constexpr MeleeBonus axes{{1, 7}, 3, {3, 9}, 3, {5, 11}, keys::sword_skill};
constexpr MeleeBonus knives{{1, 7}, 4, {3, 9}, 4, {5, 11}, keys::hammer_skill};
constexpr MeleeBonus clubs{{4, 10}, 3, {6, 12}, 3, {2, 8}, keys::hammer_skill};
// In order of weapons 18 to 21. With no heavy or reach nodes, these swords keep their base speed
// and range, and learning only raises the light attack.
constexpr std::array<MeleeBonus, 4> magic_swords{{
    {{1, 3, 5}, 2, {}, 0, {}, keys::magic_sword_skill},
    {{7, 9, 11}, 3, {}, 0, {}, keys::magic_sword_skill},
    {{12, 14, 16}, 3, {}, 0, {}, keys::magic_sword_skill},
    {{17, 19, 21}, 3, {}, 0, {}, keys::magic_sword_skill},
}};

const MeleeBonus& bonus_of(int weapon) {
    switch (weapon) {
        case 4:
        case 5:
        case 6: return axes;
        case 7:
        case 8:
        case 9:
        case 10:
        // Knife 16 stands apart from the other knives, 7 to 10, so a plain range test would miss
        // it.
        case 16: return knives;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return clubs;
        case 18:
        case 19:
        case 20:
        case 21: return magic_swords[std::size_t(weapon - 18)];
        // Takes in weapons 0 to 3 and 17. It would also accept a number outside the table, which
        // refresh rules out before calling.
        default: return swords;
    }
}

template <std::size_t n>
int learned(const SaveStore& save, FlagKey (*tree)(int), const std::array<int, n>& nodes) {
    int count = 0;
    for (const int node : nodes) {
        // Lists shorter than their array are filled up with zeros, and the test for zero comes
        // first so that no key is made for a filler. With {4, 10, 0} and only node 10 learned, the
        // count is 1.
        if (node > 0 && save.get(tree(node))) ++count;
    }
    return count;
}

// A label that the scene leaves unset is skipped, so a panel may show just some of the figures.
void write(Text* text, std::string_view value) {
    if (text) text->set_text(value);
}

}  // namespace

std::string stat_number(float value) {
    // Up to seven significant digits without trailing zeros, which hides float rounding: 3.0
    // prints as "3" and 1.62 plus 0.075 as "1.695".
    return fmt::format("{:.7g}", value);
}

void weapon_power_shower::describe(Schema<weapon_power_shower>& schema) {
    schema.field("wep_num", &weapon_power_shower::wep_num);
    schema.field("LP", &weapon_power_shower::LP);
    schema.field("HP", &weapon_power_shower::HP);
    schema.field("SP", &weapon_power_shower::SP);
    schema.field("RA", &weapon_power_shower::RA);
    schema.field("Weapon", &weapon_power_shower::Weapon);
    schema.field("Weapon_Show", &weapon_power_shower::Weapon_Show);
    schema.field("lpower", &weapon_power_shower::lpower);
    schema.field("hpower", &weapon_power_shower::hpower);
    schema.field("speed", &weapon_power_shower::speed);
    schema.field("range", &weapon_power_shower::range);
    schema.field("texthpowerbase", &weapon_power_shower::texthpowerbase);
    schema.operation("adad", &weapon_power_shower::adad);
}

void weapon_power_shower::adad(int a) {
    wep_num = a;
    // The limit is the number of pictures, not the size of the base table. A number without a
    // picture is still kept in wep_num, but the picture and the texts stay as they were.
    if (a < 0 || a >= int(Weapon.size())) return;
    if (auto* picture = Weapon_Show.get()) picture->sprite = Weapon[std::size_t(a)];
    refresh();
}

// Recomputes from the base each time, so repeated calls do not pile up bonuses. Axe 4 with both
// light nodes, one heavy node and one reach node shows 28 + 2 * 3 = 34 light, 42 + 3 = 45 heavy,
// speed 1.475 and range 3.05.
void weapon_power_shower::refresh() {
    if (wep_num >= 0 && wep_num < int(melee_bases.size())) {
        const MeleeBase& base = melee_bases[std::size_t(wep_num)];
        const MeleeBonus& bonus = bonus_of(wep_num);
        LP = base.light + bonus.light * learned(save(), bonus.tree, bonus.light_nodes);
        HP = base.heavy + bonus.heavy * learned(save(), bonus.tree, bonus.heavy_nodes);
        const int reach = learned(save(), bonus.tree, bonus.reach_nodes);
        SP = base.speed + speed_step * float(reach);
        RA = base.range + range_step * float(reach);
        // From 18 on the heavy figure is 0, so its place is taken by a sentence on the sword's
        // power, and the heading changes to match.
        const bool legend = wep_num >= 18;
        write(texthpowerbase, legend ? legend_label : heavy_label);
        write(hpower, legend ? legends[std::size_t(wep_num - 18)] : std::to_string(HP));
    }
    // Outside the range check: for a number beyond the base table these three lines print the
    // values already held, and the heavy text is left alone.
    write(lpower, std::to_string(LP));
    write(speed, stat_number(SP));
    write(range, stat_number(RA));
}

// Names come in mirrored pairs: dmgbow holds the number and bowdmg is the text it is written to.
void weapon2_power_shower::describe(Schema<weapon2_power_shower>& schema) {
    schema.field("dmgbow", &weapon2_power_shower::dmgbow);
    schema.field("ammobow", &weapon2_power_shower::ammobow);
    schema.field("speedbow", &weapon2_power_shower::speedbow);
    schema.field("dmgmw", &weapon2_power_shower::dmgmw);
    schema.field("ammomw", &weapon2_power_shower::ammomw);
    schema.field("dmgsh", &weapon2_power_shower::dmgsh);
    schema.field("ammosh", &weapon2_power_shower::ammosh);
    schema.field("dmgdmp", &weapon2_power_shower::dmgdmp);
    schema.field("ammodmp", &weapon2_power_shower::ammodmp);
    schema.field("dmgsham", &weapon2_power_shower::dmgsham);
    schema.field("ammosham", &weapon2_power_shower::ammosham);
    schema.field("bowdmg", &weapon2_power_shower::bowdmg);
    schema.field("bowammo", &weapon2_power_shower::bowammo);
    schema.field("bowspeed", &weapon2_power_shower::bowspeed);
    schema.field("mwdmg", &weapon2_power_shower::mwdmg);
    schema.field("mwammo", &weapon2_power_shower::mwammo);
    schema.field("mwspeed", &weapon2_power_shower::mwspeed);
    schema.field("shdmg", &weapon2_power_shower::shdmg);
    schema.field("shammo", &weapon2_power_shower::shammo);
    schema.field("shspeed", &weapon2_power_shower::shspeed);
    schema.field("dmpdmg", &weapon2_power_shower::dmpdmg);
    schema.field("dmpammo", &weapon2_power_shower::dmpammo);
    schema.field("dmpspeed", &weapon2_power_shower::dmpspeed);
    schema.field("shamdmg", &weapon2_power_shower::shamdmg);
    schema.field("shamammo", &weapon2_power_shower::shamammo);
    schema.field("shamspeed", &weapon2_power_shower::shamspeed);
}

void weapon2_power_shower::start() {
    const SaveStore& keys = save();
    // Sums a fixed amount for each learned node in the list. Unlike learned, it has no filler to
    // skip, so the lists hold just real node numbers.
    const auto adds = [&keys](FlagKey (*tree)(int), std::initializer_list<int> nodes, int each) {
        int sum = 0;
        for (const int node : nodes) {
            if (keys.get(tree(node))) sum += each;
        }
        return sum;
    };
    // With all four damage nodes learned the bow reaches 27 + 4 * 2 = 35, and with all four
    // ammunition nodes 13 + 4 = 17 shots.
    dmgbow = 27 + adds(keys::bow_skill, {3, 6, 9, 12}, 2);
    ammobow = 13 + adds(keys::bow_skill, {1, 4, 7, 10}, 1);
    speedbow = 110 + adds(keys::bow_skill, {2}, 10);
    dmgmw = 18 + adds(keys::staff_skill, {3, 6, 9, 12}, 2);
    ammomw = 18 + adds(keys::staff_skill, {1, 4, 7, 10}, 1);
    // The shotgun has no tree of its own here; its two nodes sit in the grenade tree.
    dmgsh = 48 + adds(keys::grenade_skill, {2}, 4);
    ammosh = 7 + adds(keys::grenade_skill, {8}, 1);
    // These two weapons share the gun tree, nodes 1 and 3 for the first and 6 and 8 for the
    // second, so a node raises just one of them.
    dmgdmp = 55 + adds(keys::gun_skill, {1}, 2);
    ammodmp = 8 + adds(keys::gun_skill, {3}, 1);
    dmgsham = 24 + adds(keys::gun_skill, {6}, 2);
    ammosham = 15 + adds(keys::gun_skill, {8}, 2);

    const auto power = [](int value) { return "قدرت تير: " + std::to_string(value); };
    const auto shots = [](int value) { return "تعداد تير: " + std::to_string(value); };
    write(bowdmg, power(dmgbow));
    write(bowammo, shots(ammobow));
    write(bowspeed, "سرعت تير: " + std::to_string(speedbow));
    write(mwdmg, power(dmgmw));
    write(mwammo, shots(ammomw));
    // No node changes this speed, so the number is part of the text; the same goes for the speeds
    // of the three weapons below. Only the bow's speed is computed, 110 or 120.
    write(mwspeed, "سرعت تير: 95");
    write(shdmg, power(dmgsh));
    write(shammo, shots(ammosh));
    write(shspeed, "سرعت تير: 180");
    write(dmpdmg, power(dmgdmp));
    write(dmpammo, shots(ammodmp));
    write(dmpspeed, "سرعت تير: 210");
    write(shamdmg, power(dmgsham));
    write(shamammo, shots(ammosham));
    write(shamspeed, "سرعت تير: 175");
}

}  // namespace razmgah
