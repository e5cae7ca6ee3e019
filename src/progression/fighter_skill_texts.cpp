/*
 * Turns a tree and a node's number into the icon and the words that the player sees. gains_of
 * lists, tree by tree, which Effect a node has, for which Weapon and by what amount. gain_of picks
 * the entry and replaces a step that leads nowhere with a closing one, and describe_fighter_skill
 * fills the effect's patterns from it. lock_text builds on that, since it names a node's openers
 * by their titles. bars_of labels the bars from the same weapons and measures as the on_bar gains,
 * so that a node's text and the bar it lengthens use the same words.
 */
#include "progression/fighter_skill_texts.hpp"

#include <algorithm>
#include <span>

#include <fmt/core.h>

namespace razmgah {
namespace {

// In the patterns {0} is the amount and {1} the weapon, or what the node names in place of one.
struct Effect {
    // An empty icon leaves the choice to describe_fighter_skill, which then takes one from the
    // weapon. The views point at string literals, so they outlive any use.
    std::string_view icon, title, tag, text;
};

// The pages' texts stay whole on their lines, so that each reads as one sentence.
// clang-format off
constexpr Effect light{"", "ضربه‌ی سبک {1}", "+{0}", "ضربه‌ی سبک {1} {0} آسیب بیشتر می‌زند."};
constexpr Effect heavy{"ui/hud/heavy", "ضربه‌ی سنگین {1}", "+{0}", "ضربه‌ی سنگین {1} {0} آسیب بیشتر می‌زند."};
constexpr Effect both{"ui/hud/heavy", "{1} کوبنده", "+{0}", "ضربه‌های سبک و سنگین {1} هر یک {0} آسیب بیشتر می‌زنند."};
constexpr Effect light_pace{"ui/icons/energy", "{1} چابک", "", "ضربه‌ی سبک {1} تندتر فرود می‌آید و دورتر می‌رسد."};
constexpr Effect heavy_pace{"ui/icons/energy", "{1} تیزچرخ", "", "ضربه‌ی سنگین {1} تندتر فرود می‌آید و دورتر می‌رسد."};
constexpr Effect heavy_sooner{"ui/icons/energy", "{1} شتابان", "", "ضربه‌ی سنگین {1} تندتر فرود می‌آید."};
constexpr Effect reach{"ui/hud/spear", "{1} بلندبازو", "", "ضربه‌های {1} کمی دورتر می‌رسند."};
constexpr Effect extra_shot{"ui/hud/magic_sword", "رگبار جادو", "+1", "هر شمشیر جادو یک تیر بیشتر روانه می‌کند."};
// The 3 is written out in both the tag and the text, as are the 5s of staff_heal, speed and
// health: a new figure has to go into both places.
constexpr Effect missile{"ui/hud/explosive", "پرتابه‌ی سوزان", "+3", "پرتابه‌ای که پهلوان روانه می‌کند، در ترکیدن 3 آسیب بیشتر می‌زند."};
// {2} is the bar's measure, which on_bar stores in Gain::amount.
constexpr Effect bar{"", "{1}: {2}", "", "در نوارهای {1}، «{2}» یک پله بلندتر می‌شود."};
constexpr Effect special{"", "شلیک ویژه‌ی {1}", "", "در نبرد دکمه‌ی شلیک ویژه‌ی {1} پدیدار می‌شود."};
// The text names the staff's second bar outright, so that word has to stay the same as
// staff_measures[1].
constexpr Effect staff_heal{"ui/hud/heal", "جان‌داروی جادو", "+5", "هر جان‌دارو 5 جان بیشتر می‌دهد، و نوار «توان» چوب‌دستی یک پله بلندتر می‌شود."};
constexpr Effect rage_guard{"ui/hud/rage", "زره خشم", "", "تا خشم برپاست، زخم دام‌ها بر تنت نمی‌نشیند؛ انفجار اما همچنان کارگر است."};
constexpr Effect club_dash{"ui/hud/dash_right", "جاخالی {1}", "", "در باشگاه نبرد، دکمه‌ی جاخالی {1} با حلقه‌اش پدیدار می‌شود."};
constexpr Effect kick{"ui/hud/kick", "لگد", "", "در باشگاه نبرد، دکمه‌ی لگد پدیدار می‌شود."};
constexpr Effect speed{"ui/icons/boot", "تندپایی", "+5", "سرعت دویدن پهلوان 5 بیشتر می‌شود."};
constexpr Effect health{"ui/icons/heart", "سخت‌جانی", "+5", "جان پهلوان 5 بیشتر می‌شود."};
constexpr Effect strength{"ui/hud/climb_up", "بازوی ورزیده", "", "در بالا رفتن و در کشیدن و هل دادن، تندتر پیش می‌روی."};
constexpr Effect shield{"ui/icons/shield", "سپر استوار", "", "سپرت پیش از شکستن، بسته به گونه‌اش، 16 تا 24 آسیب بیشتر تاب می‌آورد."};
constexpr Effect step{"cards/roster/step", "گام", "", "خودش نیرویی نمی‌دهد و راه مهارت‌های پس از خود را می‌گشاید."};
// The text speaks of two other nodes, which fits the completions of three nodes. The general
// tree's completion has five, but none of its step gains is among them.
constexpr Effect last_step{"cards/roster/step", "گام پایانی", "", "خودش نیرویی نمی‌دهد؛ با آن و دو مهارت پایانی دیگر، این درخت کامل می‌شود."};
constexpr Effect end_of_road{"cards/roster/step", "پایان راه", "", "خودش نیرویی نمی‌دهد و نشان آن است که این راه را تا پایان رفته‌ای."};
constexpr Effect unopened{"ui/icons/lock", "راه ناگشوده", "", "این راه هنوز به روی پهلوان گشوده نشده است."};
// clang-format on

struct Weapon {
    std::string_view name, icon;
    // Read only for the `special` effect. A weapon used with that effect needs one, or the node's
    // icon comes out empty.
    std::string_view special_icon = {};
};
constexpr Weapon axe{"تبر", "ui/hud/heavy"}, sword{"شمشیر", "ui/icons/sword"}, mace{"گرز", "ui/hud/club"},
    knife{"دشنه", "ui/hud/knife"}, bow{"کمان", "ui/hud/heavy_bow", "ui/guns/special_bow"},
    staff{"چوب‌دستی", "ui/guns/fire_staff", "ui/guns/special_staff"},
    shotgun{"ساچمه‌زن", "ui/guns/fire_shotgun", "ui/guns/special_shotgun"}, grenade{"نارنجک", "ui/hud/bomb"},
    blunderbuss{"تفنگ سرپر", "ui/guns/fire_blunderbuss", "ui/guns/special_blunderbuss"},
    musket{"شمخال", "ui/guns/fire_musket", "ui/guns/special_musket"}, none{"", ""};
// In the order of the four chains of the ms tree.
constexpr Weapon magic_swords[] = {{"شمشیر جادوی نخست", "ui/hud/magic_sword"},
                                   {"شمشیر جادوی دوم", "ui/hud/magic_sword"},
                                   {"شمشیر جادوی سوم", "ui/hud/magic_sword"},
                                   {"شمشیر جادوی چهارم", "ui/hud/magic_sword"}};

struct Gain {
    // Points at one of the constants above and is compared by address, with &step and &special. A
    // copy of an effect would therefore not be recognised.
    const Effect* effect;
    Weapon weapon = none;
    std::string_view amount = {};  // or the bar's measure, or the dash button's place
};

// Gains by node, from node 1. A step is told apart by where it leads.
struct TreeGains {
    // May be shorter than the tree's slots: the general tree lists 16 gains for 31 slots, and
    // gain_of answers `unopened` for the rest.
    std::vector<Gain> nodes;
};

// What a bar of each group measures, from its first bar.
constexpr std::string_view melee_measures[] = {"ضربه‌ی سبک", "ضربه‌ی سنگین", "چابکی", "برد"};
// The place in the list also numbers the bar's field: ranged_measures[3] labels "BOW4". Reordering
// a list thus moves its labels to other fields.
constexpr std::string_view ranged_measures[] = {"آسیب", "توان", "تندی", "تیرها"};
constexpr std::string_view staff_measures[] = {"آسیب", "توان", "تندی", "بارها"};
constexpr std::string_view shotgun_measures[] = {"آسیب", "توان", "تندی", "فشنگ‌ها"};
constexpr std::string_view grenade_measures[] = {"آسیب", "گستره", "تندی", "شمار"};
constexpr std::string_view gun_measures[] = {"آسیب", "برد", "فشنگ‌ها"};

Gain on_bar(Weapon weapon, std::string_view measure) {
    return {&bar, weapon, measure};
}

// These figures are applied by the fighter's own components: change both together.
const TreeGains& gains_of(FighterTree tree) {
    // The lists are static, built on the first call, so that gain_of can return references into
    // them.
    static const Gain step_gain{&step};
    // Speed at nodes 1, 5, 9 and 15 and health at 3, 7 and 13 mirror body_bonus in
    // fighter_skill_trees.cpp. If either changes alone, the page describes another bonus than that
    // function returns.
    static const TreeGains general{{
        {&speed},
        step_gain,
        {&health},
        step_gain,
        {&speed},
        {&kick},
        {&health},
        step_gain,
        {&speed},
        {&strength},
        step_gain,
        step_gain,
        {&health},
        {&strength},
        {&speed},
        {&shield},
    }};
    // The branch of nodes 2, 5, 8 and 11 is the shotgun's, and the two beside it are the
    // grenade's. Nodes 13 to 15 end the three branches, and gain_of shows them as last steps.
    static const TreeGains fr{{
        on_bar(grenade, grenade_measures[1]),
        on_bar(shotgun, shotgun_measures[0]),
        on_bar(grenade, grenade_measures[0]),
        on_bar(grenade, grenade_measures[3]),
        {&special, shotgun},
        on_bar(grenade, grenade_measures[2]),
        on_bar(grenade, grenade_measures[1]),
        on_bar(shotgun, shotgun_measures[3]),
        on_bar(grenade, grenade_measures[0]),
        on_bar(grenade, grenade_measures[3]),
        on_bar(shotgun, shotgun_measures[1]),
        on_bar(grenade, grenade_measures[2]),
        step_gain,
        step_gain,
        step_gain,
    }};
    static const TreeGains bow_gains{{
        on_bar(bow, ranged_measures[3]),
        on_bar(bow, ranged_measures[2]),
        on_bar(bow, ranged_measures[0]),
        on_bar(bow, ranged_measures[3]),
        {&special, bow},
        on_bar(bow, ranged_measures[0]),
        on_bar(bow, ranged_measures[3]),
        on_bar(bow, ranged_measures[1]),
        on_bar(bow, ranged_measures[0]),
        on_bar(bow, ranged_measures[3]),
        on_bar(bow, ranged_measures[1]),
        on_bar(bow, ranged_measures[0]),
        step_gain,
    }};
    // Each branch has one theme and alternates between the weapons: 1, 4, 7 and 10 strengthen the
    // light blow, 2, 5, 8 and 11 the pace, 3, 6, 9 and 12 the heavy blow. The axe's light blow,
    // for one, gains 3 at node 1 and 3 more at node 7.
    static const TreeGains sw{{
        {&light, axe, "3"},
        {&light_pace, sword},
        {&heavy, axe, "3"},
        {&light, sword, "3"},
        {&light_pace, axe},
        {&heavy, sword, "3"},
        {&light, axe, "3"},
        {&heavy_pace, sword},
        {&heavy, axe, "3"},
        {&light, sword, "3"},
        {&heavy_pace, axe},
        {&heavy, sword, "3"},
        step_gain,
    }};
    // Laid out as sw is, with the knife in the axe's place and the mace in the sword's; only the
    // knife's amounts differ, 4 instead of 3.
    static const TreeGains potk{{
        {&light, knife, "4"},
        {&light_pace, mace},
        {&heavy, knife, "4"},
        {&light, mace, "3"},
        {&light_pace, knife},
        {&heavy, mace, "3"},
        {&light, knife, "4"},
        {&heavy_pace, mace},
        {&heavy, knife, "4"},
        {&light, mace, "3"},
        {&heavy_pace, knife},
        {&heavy, mace, "3"},
        step_gain,
    }};
    static const TreeGains rage{{
        step_gain,
        step_gain,
        step_gain,
        step_gain,
        step_gain,
        step_gain,
        step_gain,
        {&club_dash, none, "سوم"},
        step_gain,
        {&club_dash, none, "چهارم"},
        {&rage_guard},
        {&club_dash, none, "پنجم"},
        step_gain,
    }};
    // Follows the bow's list node for node, except that node 11 has staff_heal, which lengthens
    // the second bar and raises the healing as well.
    static const TreeGains mw{{
        on_bar(staff, staff_measures[3]),
        on_bar(staff, staff_measures[2]),
        on_bar(staff, staff_measures[0]),
        on_bar(staff, staff_measures[3]),
        {&special, staff},
        on_bar(staff, staff_measures[0]),
        on_bar(staff, staff_measures[3]),
        on_bar(staff, staff_measures[1]),
        on_bar(staff, staff_measures[0]),
        on_bar(staff, staff_measures[3]),
        {&staff_heal},
        on_bar(staff, staff_measures[0]),
        step_gain,
    }};
    // Nodes 1 to 6, 7 to 11, 12 to 16 and 17 to 22 are the chains of the four swords. The same
    // first nodes stand in magic_sword_chains and in spot_of, so moving a chain's start means
    // changing all three.
    static const TreeGains ms{{
        {&light, magic_swords[0], "2"},
        {&extra_shot},
        {&light, magic_swords[0], "2"},
        {&missile},
        {&light, magic_swords[0], "2"},
        {&extra_shot},
        {&light, magic_swords[1], "2"},
        {&heavy, magic_swords[1], "2"},
        {&light, magic_swords[1], "2"},
        {&heavy, magic_swords[1], "2"},
        {&light, magic_swords[1], "2"},
        {&light, magic_swords[2], "2"},
        {&heavy, magic_swords[2], "2"},
        {&light, magic_swords[2], "2"},
        step_gain,
        {&both, magic_swords[2], "2"},
        {&light, magic_swords[3], "2"},
        step_gain,
        {&light, magic_swords[3], "2"},
        {&heavy_sooner, magic_swords[3]},
        {&light, magic_swords[3], "2"},
        {&reach, magic_swords[3]},
    }};
    // Nodes 1 to 5 are the blunderbuss's chain and 6 to 10 the musket's, as in gun_chains.
    static const TreeGains dmp{{
        on_bar(blunderbuss, gun_measures[0]),
        {&special, blunderbuss},
        on_bar(blunderbuss, gun_measures[1]),
        on_bar(blunderbuss, gun_measures[2]),
        on_bar(blunderbuss, gun_measures[2]),
        step_gain,
        {&special, musket},
        step_gain,
        step_gain,
        step_gain,
    }};
    // Indexed by the tree's number, so the order must be that of FighterTree, as it must in
    // `shapes` and in look_of.
    static const std::array<const TreeGains*, fighter_tree_count> trees{&general, &fr, &bow_gains, &sw, &potk,
                                                                        &rage,    &mw, &ms,        &dmp};
    return *trees[std::size_t(tree)];
}

bool leads_on(FighterTree tree, int node) {
    // In the general tree only the nodes in use count, so a step whose successors all lie beyond
    // them is taken as an end.
    const int drawn = tree == FighterTree::general ? general_nodes_in_use : shape_of(tree).slots;
    for (int later = 1; later <= drawn; ++later) {
        if (openers_of(tree, later).opens(node)) return true;
    }
    return false;
}

bool completes(FighterTree tree, int node) {
    for (const TreeCompletion& completion : tree_completions) {
        // The ms and dmp trees have no entry in tree_completions, so their nodes never count as
        // completing anything.
        if (completion.tree == tree && std::ranges::find(completion.nodes, node) != completion.nodes.end()) return true;
    }
    return false;
}

const Gain& gain_of(FighterTree tree, int node) {
    static const Gain closed{&unopened};
    static const Gain last{&last_step};
    static const Gain end{&end_of_road};
    const std::vector<Gain>& nodes = gains_of(tree).nodes;
    // Covers node 0 and below as well as slots without a gain, such as 17 to 31 of the general
    // tree, and keeps the index below in range.
    if (node < 1 || node > std::ssize(nodes)) return closed;
    const Gain& gain = nodes[std::size_t(node - 1)];
    // Node 13 of bow could only open 16, which its 13 slots do not reach, and it is part of the
    // completion, so it becomes `last`. Node 10 of dmp leads nowhere and completes nothing, so it
    // becomes `end`. Effects other than a step are returned as they stand.
    if (gain.effect != &step || leads_on(tree, node)) return gain;
    return completes(tree, node) ? last : end;
}

}  // namespace

const FighterTreeLook& look_of(FighterTree tree) {
    static const std::array<FighterTreeLook, fighter_tree_count> looks{{
        {"پهلوان", "ui/icons/skills", "#1FB5B0"},
        {"نارنجک", "ui/hud/bomb", "#D9692B"},
        {"کمان", "ui/hud/heavy_bow", "#5E9C3A"},
        {"شمشیر و تبر", "ui/icons/sword", "#B8413A"},
        {"گرز و دشنه", "ui/hud/club", "#8A5A3C"},
        {"خشم", "ui/hud/rage", "#C62F4B"},
        {"چوب‌دستی", "ui/guns/fire_staff", "#6B4FB8"},
        {"شمشیر جادو", "ui/hud/magic_sword", "#2F7FC6"},
        {"تفنگ", "ui/guns/fire_blunderbuss", "#7A7F86"},
    }};
    // The tree's number is used as an index without a range check, so it has to be below
    // fighter_tree_count.
    return looks[std::size_t(tree)];
}

SkillDescription describe_fighter_skill(FighterTree tree, int node) {
    const Gain& gain = gain_of(tree, node);
    const Effect& effect = *gain.effect;
    const auto fill = [&](std::string_view pattern) {
        // The patterns are picked at run time, so fmt cannot check them while compiling: a
        // malformed one throws format_error when its node is described. Arguments that a pattern
        // does not mention are ignored.
        return fmt::format(fmt::runtime(pattern), gain.amount, gain.weapon.name, gain.amount);
    };
    // The effect's own icon comes first. A `light` gain has none and shows the weapon's, the
    // knife's "ui/hud/knife" for example, while `special` for the bow shows "ui/guns/special_bow".
    return {
        .icon = std::string(!effect.icon.empty()  ? effect.icon
                            : &effect == &special ? gain.weapon.special_icon
                                                  : gain.weapon.icon),
        .title = fill(effect.title),
        .tag = fill(effect.tag),
        .text = fill(effect.text),
    };
}

std::string lock_text(FighterTree tree, int node) {
    constexpr std::string_view price = "بها: 1 امتیاز؛ ";
    // Has to come before the look at the openers: a node that is free from the start and one that
    // is closed for good both have 0 as their first opener, and only has_lock tells them apart.
    if (!has_lock(tree, node)) return fmt::format("{}از آغاز به روی تو باز است.", price);
    const Openers openers = openers_of(tree, node);
    // Reached by general slots 22, 23 and 27 to 31, which have a lock but for which openers_of
    // returns nothing. No price is given, since they cannot be opened.
    if (openers.nodes[0] == 0) return "هنوز هیچ راهی به آن نمی‌رسد.";
    const std::string first = describe_fighter_skill(tree, openers.nodes[0]).title;
    // Node 5 of sw has node 2 as its only opener and names that title; node 9 of the general tree
    // is opened by 4 or 5 and names both.
    if (openers.nodes[1] == 0) return fmt::format("{}با آموختن «{}» گشوده می‌شود.", price, first);
    return fmt::format("{}با آموختن «{}» یا «{}» گشوده می‌شود.", price, first,
                       describe_fighter_skill(tree, openers.nodes[1]).title);
}

// A weapon's bars follow one another, as bar_rows needs. An empty result, for the general, rage
// and ms trees, also lets place_of spread the nodes further to the left.
std::vector<SkillBarLabel> bars_of(FighterTree tree) {
    struct Group {
        std::string_view field;
        Weapon weapon;
        std::span<const std::string_view> measures;
    };
    std::vector<Group> groups;
    switch (tree) {
        case FighterTree::sw: groups = {{"SW", sword, melee_measures}, {"AX", axe, melee_measures}}; break;
        case FighterTree::potk: groups = {{"PTK", mace, melee_measures}, {"KNF", knife, melee_measures}}; break;
        case FighterTree::bow: groups = {{"BOW", bow, ranged_measures}}; break;
        case FighterTree::mw: groups = {{"MW", staff, staff_measures}}; break;
        case FighterTree::fr: groups = {{"SH", shotgun, shotgun_measures}, {"FR", grenade, grenade_measures}}; break;
        case FighterTree::dmp: groups = {{"DM", blunderbuss, gun_measures}}; break;
        default: break;
    }
    // Where a weapon stands before any node: not weak, with room to grow.
    constexpr float starting_fills[] = {0.45F, 0.35F, 0.5F, 0.4F};
    std::vector<SkillBarLabel> bars;
    for (const Group& group : groups) {
        // starting_fills has four entries, so a group may have at most four measures; gun_measures
        // uses the first three. Fields count from 1: the shotgun's run from "SH1" to "SH4".
        for (std::size_t index = 0; index < group.measures.size(); ++index) {
            bars.push_back({fmt::format("{}{}", group.field, index + 1), std::string(group.weapon.name),
                            std::string(group.measures[index]), starting_fills[index]});
        }
    }
    return bars;
}

}  // namespace razmgah
