// playercombat's fields and what the carried melee class, the chosen weapon and the learned nodes make of its swings.
#include "fighter/player_combat.hpp"

#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

using keys::hammer_skill;
using keys::magic_sword_skill;
using keys::sword_skill;

// What a class, a learned node or a weapon's tweak gives a swing: damages, reach and swings a second.
struct Swing {
    // The tables below fill these by position: light, heavy, range, light rate, heavy rate.
    // Changing the order of the fields would shift their numbers without an error.
    int light = 0, heavy = 0;
    // The range is in the fighter's own measure, and reach() scales it when a blow is tested. The
    // rates turn into waits of 1 / rate seconds.
    float range = 0, light_rate = 0, heavy_rate = 0;
};

// One row for each melee class: the flag that marks it as carried, its figures before nodes and
// tweaks, and whether the shield display is shown with it.
struct ClassBase {
    MeleeClass melee;
    FlagKey flag;
    Swing base;
    bool shows_shield;
};
// The rows must stand in the order of MeleeClass, because set_up_class uses the enum's value as
// the index. The order also decides which class wins if several flags are set: sword before big,
// big before knife.
constexpr ClassBase class_bases[] = {
    {MeleeClass::sword, keys::carries_sword, {25, 40, 3, 2, 1.25F}, true},
    {MeleeClass::big, keys::carries_big_weapon, {31, 49, 4.22F, 1.4F, 0.9F}, false},
    {MeleeClass::knife, keys::carries_knife, {27, 38, 2.7F, 2.4F, 1.7F}, false},
    {MeleeClass::axe, keys::carries_axe, {28, 42, 2.8F, 1.7F, 1.1F}, true},
    {MeleeClass::magic_sword, keys::carries_magic_sword(0), {28, 40, 3, 1.8F, 0.7F}, true},
    {MeleeClass::magic_sword1, keys::carries_magic_sword(1), {25, 50, 3.1F, 1.9F, 0.6F}, true},
    {MeleeClass::magic_sword2, keys::carries_magic_sword(2), {25, 38, 3.05F, 2.1F, 1.35F}, true},
    {MeleeClass::magic_sword3, keys::carries_magic_sword(3), {26, 0, 4.5F, 1.4F, 0.3F}, false},
};

// The nodes of each class, in the order in which they are added: damages, then the light rate, then the heavy rate.
struct NodeBonus {
    MeleeClass melee;
    FlagKey key;
    // Added on top of the class's base, field by field; a zero leaves its figure alone.
    Swing bonus;
};
// Damage for the light swing alone; the range and both rates stay as they are.
constexpr Swing light_by(int damage) {
    return {damage, 0, 0, 0, 0};
}
constexpr Swing heavy_by(int damage) {
    return {0, damage, 0, 0, 0};
}
// Quickens the light swing and lengthens the reach. The range is shared, so heavy swings reach
// farther as well.
constexpr Swing quicker_light(float range) {
    return {0, 0, range, 0.075F, 0};
}
// The counterpart for heavy swings, whose extra range light swings gain too.
constexpr Swing quicker_heavy(float range) {
    return {0, 0, range, 0, 0.075F};
}
// clang-format off
constexpr NodeBonus node_bonuses[] = {
    {MeleeClass::sword, sword_skill(4), light_by(3)}, {MeleeClass::sword, sword_skill(10), light_by(3)},
    {MeleeClass::sword, sword_skill(6), heavy_by(3)}, {MeleeClass::sword, sword_skill(12), heavy_by(3)},
    {MeleeClass::sword, sword_skill(2), quicker_light(0.25F)}, {MeleeClass::sword, sword_skill(8), quicker_heavy(0.25F)},

    {MeleeClass::axe, sword_skill(1), light_by(3)}, {MeleeClass::axe, sword_skill(7), light_by(3)},
    {MeleeClass::axe, sword_skill(3), heavy_by(3)}, {MeleeClass::axe, sword_skill(9), heavy_by(3)},
    {MeleeClass::axe, sword_skill(5), quicker_light(0.25F)}, {MeleeClass::axe, sword_skill(11), quicker_heavy(0.25F)},

    {MeleeClass::big, hammer_skill(4), light_by(3)}, {MeleeClass::big, hammer_skill(10), light_by(3)},
    {MeleeClass::big, hammer_skill(6), heavy_by(3)}, {MeleeClass::big, hammer_skill(12), heavy_by(3)},
    {MeleeClass::big, hammer_skill(2), quicker_light(0.15F)}, {MeleeClass::big, hammer_skill(8), quicker_heavy(0.25F)},

    {MeleeClass::knife, hammer_skill(1), light_by(4)}, {MeleeClass::knife, hammer_skill(7), light_by(4)},
    {MeleeClass::knife, hammer_skill(3), heavy_by(4)}, {MeleeClass::knife, hammer_skill(9), heavy_by(4)},
    {MeleeClass::knife, hammer_skill(5), quicker_light(0.25F)}, {MeleeClass::knife, hammer_skill(11), quicker_heavy(0.25F)},

    {MeleeClass::magic_sword, magic_sword_skill(1), light_by(2)}, {MeleeClass::magic_sword, magic_sword_skill(3), light_by(2)},
    {MeleeClass::magic_sword, magic_sword_skill(5), light_by(2)},

    {MeleeClass::magic_sword1, magic_sword_skill(7), light_by(2)}, {MeleeClass::magic_sword1, magic_sword_skill(9), light_by(2)},
    {MeleeClass::magic_sword1, magic_sword_skill(11), light_by(2)},
    {MeleeClass::magic_sword1, magic_sword_skill(8), heavy_by(2)}, {MeleeClass::magic_sword1, magic_sword_skill(10), heavy_by(2)},

    {MeleeClass::magic_sword2, magic_sword_skill(12), light_by(2)}, {MeleeClass::magic_sword2, magic_sword_skill(14), light_by(2)},
    {MeleeClass::magic_sword2, magic_sword_skill(16), light_by(2)},
    {MeleeClass::magic_sword2, magic_sword_skill(13), heavy_by(2)}, {MeleeClass::magic_sword2, magic_sword_skill(16), heavy_by(2)},

    {MeleeClass::magic_sword3, magic_sword_skill(17), light_by(2)}, {MeleeClass::magic_sword3, magic_sword_skill(19), light_by(2)},
    {MeleeClass::magic_sword3, magic_sword_skill(21), light_by(2)},
    {MeleeClass::magic_sword3, magic_sword_skill(20), {0, 0, 0, 0, 0.025F}},
    {MeleeClass::magic_sword3, magic_sword_skill(22), {0, 0, 0.1F, 0, 0}},
};
// clang-format on

// The small differences of the weapons within a class; the last number goes to both rates.
struct WeaponTweak {
    MeleeClass melee;
    // Compared with wep_num. A weapon without a row, as with all the magic swords, keeps the plain
    // figures of its class.
    int weapon;
    int light, heavy;
    // One number for both rates, which set_up_class writes into light_rate and heavy_rate alike.
    float range, rates;
};
// Values may be negative. Sword weapon 1, with no nodes learned, goes from 25 and 40 damage to 27
// and 39, and from rates of 2 and 1.25 to 2.08 and 1.33.
constexpr WeaponTweak weapon_tweaks[] = {
    {MeleeClass::sword, 1, 2, -1, 0, 0.08F},     {MeleeClass::sword, 2, 1, 1, -0.15F, 0},
    {MeleeClass::sword, 3, 0, 2, 0.1F, -0.02F},  {MeleeClass::sword, 17, 1, 2, 0.1F, -0.08F},
    {MeleeClass::axe, 5, 1, 0, 0.05F, -0.02F},   {MeleeClass::axe, 6, 1, 2, -0.3F, -0.05F},
    {MeleeClass::big, 12, 1, 1, 0.03F, -0.01F},  {MeleeClass::big, 13, 0, 0, -0.05F, 0.025F},
    {MeleeClass::big, 14, -2, -2, -0.07F, 0.1F}, {MeleeClass::big, 15, 2, -1, -0.02F, 0.01F},
    {MeleeClass::knife, 8, 0, 2, 0, -0.05F},     {MeleeClass::knife, 9, 2, 1, -0.05F, -0.015F},
    {MeleeClass::knife, 10, 1, 2, 0, -0.1F},     {MeleeClass::knife, 16, 0, 2, 0.5F, -0.08F},
};

// A learned node that takes the weapon's tweak away from its class.
struct TweakVeto {
    MeleeClass melee;
    FlagKey key;
};
// Both nodes are also the ones that quicken the heavy swing of their class, so learning one trades
// the tweak for that bonus. Big weapon 14 goes from 47 heavy damage at a rate of 1 to 49 at 0.975,
// and its range from 4.15 to 4.47.
constexpr TweakVeto tweak_vetoes[] = {{MeleeClass::big, hammer_skill(8)}, {MeleeClass::knife, hammer_skill(11)}};

// With the two nodes below a volley has 3 to 5 shots, the span that attackMS accepts. A third node
// would need that test widened as well.
constexpr int fewest_shots = 3;
constexpr FlagKey extra_shot_nodes[] = {magic_sword_skill(2), magic_sword_skill(6)};
constexpr float spear_point_x = 6, spear_point_y = 6.94F;
// Kicks take no share in the class figures: damage and rate are the same for every weapon, and
// rage adds to the damage alone.
constexpr int kick_damage = 1;
constexpr float kicks_a_second = 2;

}  // namespace

// Walks class_bases from the top and stops at the first flag that is set. The save is read on each
// call, so AnimATACK follows a change of flag during play, while the figures stay as start left
// them.
std::optional<MeleeClass> carried_melee_class(const SaveStore& save) {
    for (const auto& each : class_bases) {
        if (save.get(each.flag)) return each.melee;
    }
    return std::nullopt;
}

// Enters each member under a name given as a string. Renaming a member in the code does not rename
// its entry, and the two have to be kept in step by hand where that is wanted.
void playercombat::describe(Schema<playercombat>& schema) {
    schema.field("wep_num", &playercombat::wep_num);
    schema.field("b", &playercombat::b);
    schema.field("c", &playercombat::c);
    schema.field("rage", &playercombat::rage);
    schema.field("attackidle", &playercombat::attackidle);
    schema.field("LIGHTORHEAVY", &playercombat::LIGHTORHEAVY);
    schema.field("lightdmg", &playercombat::lightdmg);
    schema.field("heavydmg", &playercombat::heavydmg);
    schema.field("enobsnd", &playercombat::enobsnd);
    schema.field("a", &playercombat::a);
    schema.field("nothitsnd", &playercombat::nothitsnd);
    schema.field("nothitkicksnd", &playercombat::nothitkicksnd);
    schema.field("hitswordsnd", &playercombat::hitswordsnd);
    schema.field("hitpotksnd", &playercombat::hitpotksnd);
    schema.field("hitaxesnd", &playercombat::hitaxesnd);
    schema.field("hitknifesnd", &playercombat::hitknifesnd);
    schema.field("hitfiresnd", &playercombat::hitfiresnd);
    schema.field("hitspearsnd", &playercombat::hitspearsnd);
    schema.field("hit", &playercombat::hit);
    schema.field("kickhit", &playercombat::kickhit);
    schema.field("hitmetal", &playercombat::hitmetal);
    schema.field("RAGESND", &playercombat::RAGESND);
    schema.field("nothit", &playercombat::nothit);
    schema.field("nothitkick", &playercombat::nothitkick);
    schema.field("yell", &playercombat::yell);
    schema.field("msattack", &playercombat::msattack);
    schema.field("oursnd", &playercombat::oursnd);
    schema.field("shield", &playercombat::shield);
    schema.field("cam", &playercombat::cam);
    schema.field("attackpoint", &playercombat::attackpoint);
    schema.field("enemylayers", &playercombat::enemylayers);
    schema.field("enemyarrowlayers", &playercombat::enemyarrowlayers);
    schema.field("enemyobjectlayers", &playercombat::enemyobjectlayers);
    schema.field("enshieldlayers", &playercombat::enshieldlayers);
    schema.field("havalayers", &playercombat::havalayers);
    schema.field("attackrange", &playercombat::attackrange);
    schema.field("kickrange", &playercombat::kickrange);
    schema.field("attack", &playercombat::attack);
    schema.field("attackdamage", &playercombat::attackdamage);
    schema.field("kickdamage", &playercombat::kickdamage);
    schema.field("attackrate", &playercombat::attackrate);
    schema.field("attackrateheavy", &playercombat::attackrateheavy);
    schema.field("kickrate", &playercombat::kickrate);
    schema.field("nextattacktime", &playercombat::nextattacktime);
    schema.field("shieldbrokeeffect", &playercombat::shieldbrokeeffect);
    schema.field("MSForce", &playercombat::MSForce);
    schema.field("start_transform_MS", &playercombat::start_transform_MS);
    schema.field("barrelMS", &playercombat::barrelMS);
    schema.field("barrelMS3", &playercombat::barrelMS3);
    schema.field("MSbullet", &playercombat::MSbullet);
    schema.field("bigbangms3", &playercombat::bigbangms3);
    // The methods below can be called by name. The routines and helpers behind them, such as
    // press_swing and hit_stop, are not entered.
    schema.operation("PressLight", &playercombat::PressLight);
    schema.operation("PressHeavy", &playercombat::PressHeavy);
    schema.operation("PressKick", &playercombat::PressKick);
    schema.operation("AnimATACK", &playercombat::AnimATACK);
    schema.operation("Attack", &playercombat::Attack);
    schema.operation("KickAtack", &playercombat::KickAtack);
    schema.operation("KickAttack", &playercombat::KickAttack);
    schema.operation("attackMS", &playercombat::attackMS);
    schema.operation("attackMS3", &playercombat::attackMS3);
    schema.operation("AtackRangeWider", &playercombat::AtackRangeWider);
    schema.operation("RAGEON", &playercombat::RAGEON);
    schema.operation("RAGEOF", &playercombat::RAGEOF);
    schema.operation("MAGICPOWERONLOWHP", &playercombat::MAGICPOWERONLOWHP);
    schema.operation("ShieldBroke", &playercombat::ShieldBroke);
    schema.operation("CallAudio", &playercombat::CallAudio);
    schema.operation("CallAudio1", &playercombat::CallAudio1);
    schema.operation("CallAudio2", &playercombat::CallAudio2);
    schema.operation("RandomSoundness", &playercombat::RandomSoundness);
    schema.operation("RandomSoundness1", &playercombat::RandomSoundness1);
    schema.operation("RandomSoundness2", &playercombat::RandomSoundness2);
}

// Overwrites several of the fields entered above, among them kickrate, kickdamage and
// start_transform_MS, so values given to those beforehand do not last. wep_num and shield must be
// set before set_up_class, which reads the one and switches the other.
void playercombat::start() {
    wep_num = save().get(keys::melee_weapon);
    start_transform_MS = fewest_shots;
    for (const FlagKey& node : extra_shot_nodes) {
        // Either node alone gives 4 shots and both give 5; which of the two was learned makes no
        // difference.
        if (save().get(node)) ++start_transform_MS;
    }
    rage = scene().find_tagged(tags::rage_meter);
    kickrate = kicks_a_second;
    kickdamage = kick_damage;
    shield = scene().find_tagged(tags::shield_display);
    set_up_class();
    // Each call only schedules its first draw, 3 s ahead for yells and hits and 2 s for the clips
    // through the air. Until then the sources keep the clips they came with.
    CallAudio2();
    CallAudio1();
    CallAudio();
}

// Builds the figures in a local Swing: the base, then the learned nodes, then the weapon's tweak.
// A sword of weapon 1 with sword_skill(4) and sword_skill(10) gets 25 + 3 + 3 + 2 = 33 light
// damage.
void playercombat::set_up_class() {
    const std::optional<MeleeClass> carried = carried_melee_class(save());
    // Without a carried class the damages, range, rates and shield display all stay as they were.
    if (!carried) return;
    const ClassBase& chosen = class_bases[std::size_t(*carried)];
    // A copy, since the table is constant and the sums below are written into it.
    Swing swing = chosen.base;
    const auto add = [&swing](const Swing& more) {
        swing.light += more.light;
        swing.heavy += more.heavy;
        swing.range += more.range;
        swing.light_rate += more.light_rate;
        swing.heavy_rate += more.heavy_rate;
    };
    for (const auto& [melee, key, bonus] : node_bonuses) {
        // Nodes learned for another class are passed over: sword_skill serves both sword and axe,
        // but each row names the one class it counts for.
        if (melee == *carried && save().get(key)) add(bonus);
    }
    // Looked up once before the loop. A node vetoes only for its own class, so hammer_skill(8)
    // takes nothing from a knife.
    const bool vetoed = std::ranges::any_of(tweak_vetoes, [this, carried](const TweakVeto& veto) {
        return veto.melee == *carried && save().get(veto.key);
    });
    for (const auto& tweak : weapon_tweaks) {
        if (vetoed || tweak.melee != *carried || tweak.weapon != wep_num) continue;
        add({tweak.light, tweak.heavy, tweak.range, tweak.rates, tweak.rates});
    }
    // The results replace the fields instead of adding to them, so a second call would not stack
    // the bonuses but would wipe out any rage in force. attackdamage is left alone, as each swing
    // sets it at the press.
    lightdmg = swing.light;
    heavydmg = swing.heavy;
    attackrange = swing.range;
    attackrate = swing.light_rate;
    attackrateheavy = swing.heavy_rate;
    // This class alone moves the centre of the hit circles; for the others the point stays where
    // the scene has it. The range of 4.5 is then measured from the new place.
    if (*carried == MeleeClass::magic_sword3 && attackpoint) attackpoint->position = {spear_point_x, spear_point_y};
    // Set both ways, so a class without a shield hides a display that was showing.
    shield.set_active(chosen.shows_shield);
}

}  // namespace razmgah
