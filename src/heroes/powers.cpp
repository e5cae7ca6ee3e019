/*
 * Raises the hero's damage, attack rates and health shortly after a level begins. Power walks the
 * list that skill_powers gives for the saved hero and writes each learned bonus into Hero_Combat;
 * Perk_power looks up the saved perk and changes Hero_Movement as well. Both act a second after
 * being asked and may be asked again, so guards and a remember what this scene's hero has already
 * received.
 */
#include "heroes/powers.hpp"

#include <algorithm>

#include "heroes/cooldowns.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/skill_powers.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float delay = 1;

struct PerkGain {
    int perk;
    // Goes into the maximum and the current health alike: perk 8 takes 10 from both.
    float health = 0;
    int light = 0, heavy = 0;
};

// The other cards act on the hero's speed or on the enemies, which read the save for themselves.
constexpr PerkGain perk_gains[] = {
    {0, 25},        {1, 50},  {2, 75},  {3, 0, 5}, {4, 0, 10}, {5, 0, 0, 5}, {6, 0, 0, 10},
    {7, 0, 10, 10}, {8, -10}, {9, -10}, {10, -15}, {100, 4},   {101, 8},
};

void add_damage(int& damage, int amount) {
    damage = saturating_add(damage, amount);
}

void apply(const SkillPower& power, Hero_Combat& combat) {
    using enum SkillPower::Figure;
    switch (power.figure) {
        case light_damage: return add_damage(combat.lightdmg, int(power.amount));
        case heavy_damage: return add_damage(combat.heavydmg, int(power.amount));
        case spear_damage: return add_damage(combat.speardmg, int(power.amount));
        // Falls through on purpose: an amount of 0.03 comes off the light and the heavy figure.
        case both_cooldowns: combat.attackrate -= power.amount; [[fallthrough]];
        case heavy_cooldown: combat.attackrateheavy -= power.amount;
    }
}

void refresh_damage_labels(const Scene& scene) {
    if (auto* buttons = scene.find<cooldown_attack>()) buttons->DAMAGEUI();
}

// The hero may have entered the scene after the component that asks.
template <class Part>
Part* part_of(Ref<SceneObject>& player, const Scene& scene) {
    if (!player) player = scene.find_tagged(tags::player);
    return player.component<Part>();
}

}  // namespace

void Power::describe(Schema<Power>& schema) {
    schema.field("heroclass", &Power::heroclass);
    schema.field("player", &Power::player);
    schema.lettered_fields(&Power::guards, 'a');
    schema.operation("ALLStart", &Power::ALLStart);
    schema.operation("setafterskill", &Power::setafterskill);
}

void Power::start() {
    heroclass = save().get(keys::hero);
    player = scene().find_tagged(tags::player);
    // Guards begin at 0, which add_learned_bonuses skips just as it skips 2, so no bonus can be
    // added before this.
    guards.fill(1);
    ALLStart();
}

void Power::ALLStart() {
    after(delay, [this] { add_learned_bonuses(); });
}

void Power::setafterskill() {
    ALLStart();
    // Shows the figures as they stand now; a newly learned bonus arrives a second later, with a
    // refresh of its own.
    refresh_damage_labels(scene());
}

void Power::add_learned_bonuses() {
    auto* combat = part_of<Hero_Combat>(player, scene());
    if (!combat) return;
    const std::vector<SkillPower> powers = skill_powers(heroclass);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        // A guard belongs to a position in the list, not to a node, so skill_powers must keep its
        // order for a given hero. A skill not yet learned leaves its guard at 1 for a later call.
        if (guards[i] != 1 || !save().get(keys::hero_skill(heroclass, powers[i].node))) continue;
        apply(powers[i], *combat);
        guards[i] = 2;
    }
    refresh_damage_labels(scene());
}

void Perk_power::describe(Schema<Perk_power>& schema) {
    schema.field("player", &Perk_power::player);
    schema.field("a", &Perk_power::a);
    schema.operation("START_ALL", &Perk_power::START_ALL);
    schema.operation("setafterskill", &Perk_power::START_ALL);
}

void Perk_power::start() {
    player = scene().find_tagged(tags::player);
    START_ALL();
}

void Perk_power::START_ALL() {
    after(delay, [this] { apply_perk(); });
}

void Perk_power::apply_perk() {
    const auto* gain = std::ranges::find(perk_gains, save().get(keys::perk), &PerkGain::perk);
    auto* hero = part_of<Hero_Movement>(player, scene());
    auto* combat = part_of<Hero_Combat>(player, scene());
    // Leaving before a is raised lets a later START_ALL try again if the hero was not there yet.
    if (a != 1 || gain == std::end(perk_gains) || !hero || !combat) return;
    ++a;

    hero->starthealth += gain->health;
    hero->health += gain->health;
    hero->Setcanvas();
    add_damage(combat->lightdmg, gain->light);
    add_damage(combat->heavydmg, gain->heavy);
    refresh_damage_labels(scene());
}

}  // namespace razmgah
