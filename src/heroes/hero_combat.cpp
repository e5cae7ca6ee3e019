/*
 * Turns button presses into swings and settles what those swings hit. A press only prepares the
 * blow: update picks one attack, which stores its damage in attackdamage and triggers an
 * animation, and the hit test in Attack reads that number when it runs later. Whatever changes
 * attackdamage between those two moments changes the blow. Specials come from a counter that
 * light, heavy or magic attacks advance, depending on the hero. Rage and the shield work through
 * shared state as well: rage shifts the damage fields up and back down, and the shield is a layer
 * on the hero's object that Hero_Movement reads too.
 */
#include "heroes/hero_combat.hpp"

#include "enemies/melee_enemy.hpp"
#include "enemies/props.hpp"
#include "enemies/ranged_enemy.hpp"
#include "heroes/bonus.hpp"
#include "heroes/cameras.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/rage_meter.hpp"
#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/game_over.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

using keys::hero_skill;

constexpr float light_stand = 0.4F;
constexpr float heavy_stand = 0.9F;
constexpr float spear_height = 0.2561303F;

constexpr int attacks_per_special = 20;
constexpr int heroes_with_a_special[] = {heroes::arash, heroes::mahan, heroes::simin, heroes::arsalan};
// What earned returns from this table is taken off attacks_per_special, so a larger number brings
// the special sooner: a saving of 2 leaves arrowbigmax at 18.
constexpr Bonus<int, int> attacks_saved[] = {
    {heroes::arash, hero_skill(heroes::arash, 2), 1},     {heroes::arash, hero_skill(heroes::arash, 8), 1},
    {heroes::mahan, hero_skill(heroes::mahan, 2), 2},     {heroes::simin, hero_skill(heroes::simin, 15), 2},
    {heroes::arsalan, hero_skill(heroes::arsalan, 5), 2},
};
constexpr Bonus<int, int> extra_spear_damage[] = {
    {heroes::gordafarid, stones::stronger_spear, 5},
    {heroes::mahan, hero_skill(heroes::mahan, 8), 2},
    {heroes::arsalan, hero_skill(heroes::arsalan, 2), 1},
    {heroes::arsalan, hero_skill(heroes::arsalan, 14), 1},
};

}  // namespace

// The strings are separate from the C++ names, so renaming a member does not change the name the
// schema knows it by.
void Hero_Combat::describe(Schema<Hero_Combat>& schema) {
    schema.field("heroclass", &Hero_Combat::heroclass);
    schema.field("attack", &Hero_Combat::attack);
    schema.field("lightdmg", &Hero_Combat::lightdmg);
    schema.field("heavydmg", &Hero_Combat::heavydmg);
    schema.field("speardmg", &Hero_Combat::speardmg);
    schema.field("arrowlaser", &Hero_Combat::arrowlaser);
    schema.field("attackdamage", &Hero_Combat::attackdamage);
    schema.field("attackrate", &Hero_Combat::attackrate);
    schema.field("attackrateheavy", &Hero_Combat::attackrateheavy);
    schema.field("LIGHTORHEAVY", &Hero_Combat::LIGHTORHEAVY);
    schema.field("rand_a", &Hero_Combat::rand_a);
    schema.field("b", &Hero_Combat::b);
    schema.field("c", &Hero_Combat::c);
    schema.field("arrowbigcounter", &Hero_Combat::arrowbigcounter);
    schema.field("arrowbigmax", &Hero_Combat::arrowbigmax);
    schema.field("mscounter", &Hero_Combat::mscounter);
    schema.field("msmax", &Hero_Combat::msmax);
    schema.field("attackpoint", &Hero_Combat::attackpoint);
    schema.field("attackrange", &Hero_Combat::attackrange);
    schema.field("enemylayers", &Hero_Combat::enemylayers);
    schema.field("enemyarrowlayers", &Hero_Combat::enemyarrowlayers);
    schema.field("enemyobjectlayers", &Hero_Combat::enemyobjectlayers);
    schema.field("enshieldlayers", &Hero_Combat::enshieldlayers);
    schema.field("havalayers", &Hero_Combat::havalayers);
    schema.field("hit_effect", &Hero_Combat::hit_effect);
    schema.field("start_transform_MS", &Hero_Combat::start_transform_MS);
    schema.field("MSForce", &Hero_Combat::MSForce);
    schema.field("barrelMS", &Hero_Combat::barrelMS);
    schema.field("MSbullet", &Hero_Combat::MSbullet);
    schema.field("MSbullet1", &Hero_Combat::MSbullet1);
    schema.field("shieldpw", &Hero_Combat::shieldpw);
    schema.field("hit", &Hero_Combat::hit);
    schema.field("enhit", &Hero_Combat::enhit);
    schema.field("yell", &Hero_Combat::yell);
    schema.field("hitsnd", &Hero_Combat::hitsnd);
    schema.field("ensnd", &Hero_Combat::ensnd);
    schema.field("oursnd", &Hero_Combat::oursnd);
    schema.field("RAGESND", &Hero_Combat::RAGESND);
    schema.field("hitspear", &Hero_Combat::hitspear);
    schema.operation("Attack", &Hero_Combat::Attack);
    schema.operation("YellPlay", &Hero_Combat::YellPlay);
    schema.operation("MAGICPOWERONLOWHP", &Hero_Combat::MAGICPOWERONLOWHP);
    schema.operation("attackMS", &Hero_Combat::attackMS);
    schema.operation("RAGEON", &Hero_Combat::RAGEON);
    schema.operation("RAGEOF", &Hero_Combat::RAGEOF);
    schema.operation("Shieldpower", &Hero_Combat::Shieldpower);
    schema.operation("ShieldpowerOff", &Hero_Combat::ShieldpowerOff);
}

// The hero is set up first; the three shuffles then run side by side for as long as their sources
// last. A sound plays whichever clip was drawn last, so two hits within the same interval can
// sound alike.
void Hero_Combat::start() {
    set_up_hero();
    shuffle(yell, &oursnd, 3);
    shuffle(enhit, &ensnd, 3);
    shuffle(hit, &hitsnd, 2);
}

void Hero_Combat::set_up_hero() {
    heroclass = selected_hero(save());
    msmax = 30;
    start_transform_MS = 2;
    // The later check wins: node 17 gives four bolts whether or not node 8 is owned.
    if (save().get(hero_skill(heroes::jamshid, 8))) start_transform_MS = 3;
    if (save().get(hero_skill(heroes::jamshid, 17))) start_transform_MS = 4;
    // Only Garshasp gets a meter here, which is why users of rage test for its component first.
    if (heroclass == heroes::garshasp) rage = scene().find_tagged(tags::rage_meter);
    // This replaces the starting spear damage, so it has to come before the bonuses are added; the
    // other way round it would wipe them out.
    if (heroclass == heroes::arsalan) speardmg = 35;
    speardmg += earned(save(), extra_spear_damage, heroclass);
    // Heroes outside the list keep the arrowbigmax they came with, as they never ask whether a
    // special is due.
    if (std::ranges::count(heroes_with_a_special, heroclass) > 0) {
        arrowbigmax = attacks_per_special - earned(save(), attacks_saved, heroclass);
    }
}

// Draws a clip at once and again after each interval. The list is passed by pointer and read after
// every wait, so it must outlive the routine, as the member vectors passed by start do. An empty
// list or a lost source ends the loop for good; filling the list later does not restart it.
TimedRoutine Hero_Combat::shuffle(Ref<AudioSource> source, const std::vector<Sound>* clips, float interval) {
    while (source && !clips->empty()) {
        source->clip = random().pick(*clips);
        co_await seconds(interval);
    }
}

void Hero_Combat::trigger(std::string_view name) const {
    if (attack) attack->set_trigger(name);
}

// Does nothing while the game is paused. At most one attack starts per frame, and if several
// buttons go down together light beats heavy and heavy beats the spear. Behind a shield only
// Siavash may attack, and even he may not thrust.
void Hero_Combat::update() {
    if (clock().time_scale <= 0) return;
    const Input& input = engine().input();
    const bool shielded = object().layer == layers::shielded;
    if (shielded && heroclass != heroes::siavash) return;

    if (input.button_down(inputs::light_attack)) {
        light_attack();
    } else if (input.button_down(inputs::heavy_attack)) {
        heavy_attack();
    } else if (input.button_down(inputs::spear) && !shielded) {
        spear_thrust();
    }
}

// Counts one attack.
bool Hero_Combat::special_is_due() {
    // Changes the counter, so call it exactly once per attack. With arrowbigmax at 20, twenty
    // ordinary attacks raise the counter from 0 to 20, and the next one is the special and resets
    // it to 0.
    const bool due = arrowbigcounter >= arrowbigmax;
    arrowbigcounter = due ? 0 : arrowbigcounter + 1;
    return due;
}

// Nothing is hurt yet: the damage waits in attackdamage for Attack. A new swing begun before that
// overwrites it. The standing time runs on by itself while the animation starts.
void Hero_Combat::begin_swing(int damage, float stand_time, std::string_view animation) {
    attackdamage = damage;
    if (auto* hero = object().get<Hero_Movement>()) hero->stand_for(stand_time);
    trigger(animation);
}

void Hero_Combat::light_attack() {
    auto* hero = object().get<Hero_Movement>();
    // Counts light attacks made, not hits landed. With msmax at 30 the 31st press heals 4 and
    // starts the count again. Health is written directly, with no upper limit applied here.
    if (save().get(stones::heal_by_attacks)) {
        const bool heals = mscounter >= msmax;
        mscounter = heals ? 0 : mscounter + 1;
        if (heals && hero) hero->health += 4;
    }

    LIGHTORHEAVY = "l";
    // The hero check stands first so that the others never advance the special counter with a
    // light attack.
    if ((heroclass == heroes::mahan || heroclass == heroes::arsalan) && special_is_due()) {
        begin_swing(speardmg, light_stand, heroclass == heroes::mahan ? "handsp" : "sp_dis");
    } else {
        // Alternates the two light swings: from 0 the first press gives 1 and plays hand0, the
        // next gives 0 and plays hand1.
        rand_a = rand_a >= 1 ? 0 : 1;
        begin_swing(lightdmg, light_stand, rand_a == 1 ? "hand0" : "hand1");
        // Asks Hero_Movement for the short lunge, which its next physics step starts. The special
        // swings above do not lunge.
        if (hero) hero->knockback2 = "t";
    }
    save().set(keys::light_attack, keys::attack_off);
    if (auto* buttons = scene().find<cooldown_attack>()) buttons->LightattackOFF();
}

void Hero_Combat::heavy_attack() {
    LIGHTORHEAVY = "h";
    // Arash alone counts heavy attacks towards his special, which deals arrowlaser and leaves out
    // the lunge.
    if (heroclass == heroes::arash && special_is_due()) {
        begin_swing(arrowlaser, heavy_stand, "handsp");
    } else {
        begin_swing(heavydmg, heavy_stand, random().range(0, 2) == 0 ? "hand3" : "hand2");
        if (random().range(0, 5) == 0) YellPlay();
        if (auto* hero = object().get<Hero_Movement>()) hero->knockback = "t";
    }
    save().set(keys::heavy_attack, keys::attack_off);
    if (auto* buttons = scene().find<cooldown_attack>()) buttons->HeavyattackOFF();
}

// Arsalan evades during the thrust; anybody else reaches farther.
void Hero_Combat::spear_thrust() {
    // The range grows for everyone, but Arsalan changes layer while the others also move the
    // attack point from x 0.5 to 1.3. Closing writes fixed numbers instead of what was there
    // before, so 0.85 is the range after a thrust.
    const auto extend = [this](bool out) {
        attackrange = out ? 0.91F : 0.85F;
        if (heroclass == heroes::arsalan) {
            object().layer = out ? layers::evading : layers::hero;
        } else if (attackpoint) {
            attackpoint->position = {out ? 1.3F : 0.5F, spear_height};
        }
    };
    extend(true);
    after(1, [extend] { extend(false); });
    begin_swing(speardmg, heavy_stand, "handsp");
    play(hitspear);
}

template <class Kind>
void Hero_Combat::strike_enemies(LayerMask mask, void (Kind::*take_blow)(int)) {
    // The flag c lets one enemy at most take damage in a whole Attack, across both calls of this
    // template, because it is cleared only at the end of Attack. With three enemies in reach, the
    // first is hurt and the other two only add the sound and the hit stop.
    for (const Collider* found : within_reach(attackpoint, attackrange, mask)) {
        play(enhit);
        if (auto* enemy = found->object().get<Kind>(); enemy && c == 0) {
            c = 1;
            show_hit(*found);
            // Bahador's blows go to a different method for light and heavy attacks, so take_blow
            // is not used for him. Kind must therefore offer both of those methods, whichever hero
            // is playing.
            if (heroclass != heroes::bahador) {
                (enemy->*take_blow)(attackdamage);
            } else if (LIGHTORHEAVY == "l") {
                enemy->takedamageHeart(attackdamage);
            } else if (LIGHTORHEAVY == "h") {
                enemy->takedamageSHield(attackdamage);
            }
            if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
        }
        hit_stop();
    }
}

void Hero_Combat::show_hit(const Collider& target) const {
    const Rect body = target.bounds();
    const Vec2 blade = attackpoint->world_position();
    scene().spawn(hit_effect,
                  {std::clamp(blade.x, body.min.x, body.max.x), std::clamp(blade.y, body.min.y, body.max.y)});
}

void Hero_Combat::Attack() {
    strike_enemies(enemylayers, &EnemyBase::takedamageEN);
    strike_enemies(enemyarrowlayers, &ENEMYARROWMAN::takedamageAR);
    // Props and shields have no limit like c: each one in reach reacts to the same swing.
    for (const Collider* found : within_reach(attackpoint, attackrange, enemyobjectlayers)) {
        play(hit);
        show_hit(*found);
        if (auto* prop = found->object().get<enemyobject>()) prop->takedamage(attackdamage);
    }
    for (const Collider* guard : within_reach(attackpoint, attackrange, enshieldlayers)) {
        play(hit);
        show_hit(*guard);
        // The hero stands until runandwalk is called again, for instance when the wait begun by
        // the swing runs out.
        if (auto* hero = object().get<Hero_Movement>()) hero->stop();
        trigger("deflect");
        if (auto* game = scene().find<gamemanager>()) game->hittingshield();
    }
    if (!within_reach(attackpoint, attackrange, havalayers).empty()) play(hit);
    c = 0;
}

// The pose freezes and the view closes in for a moment, which gives a blow its weight.
TimedRoutine Hero_Combat::hit_stop() {
    if (attack) attack->set_enabled(false);
    cam = scene().find_tagged(tags::live_camera);
    // The same camera zooms out again, even if another has taken over by then.
    const Ref<camerascript> lens = cam.component<camerascript>();
    if (lens) lens->zoomINatck();
    co_await seconds(0.1F);
    if (lens) lens->zoomOUTatck();
    if (attack) attack->set_enabled(true);
}

void Hero_Combat::YellPlay() {
    play(yell);
}

// The extra 10 lands in attackdamage, which begin_swing overwrites, so it counts only if this runs
// between the start of a swing and its hit test.
void Hero_Combat::MAGICPOWERONLOWHP() {
    if (b != 0) return;
    attackdamage = saturating_add(attackdamage, 10);
    b = 1;
}

void Hero_Combat::attackMS() {
    // The barrel is checked before special_is_due is called, so an attack that cannot launch a
    // bolt does not use up the count.
    if (heroclass == heroes::simin && !barrelMS.empty()) {
        launch(special_is_due() ? MSbullet1 : MSbullet, barrelMS.front(), MSForce);
    }
    if (heroclass == heroes::jamshid) {
        // The barrels limit the volley: four bolts with only three barrels launch three, and no
        // barrels launch none.
        for (int i = 0; i < std::min(start_transform_MS, int(barrelMS.size())); ++i) {
            launch(MSbullet, barrelMS[std::size_t(i)], MSForce);
        }
    }
}

void Hero_Combat::RAGEON() {
    add_rage(1);
    if (random().range(0, 2) == 0) play(RAGESND);
}

void Hero_Combat::RAGEOF() {
    add_rage(-1);
}

// Switching off subtracts what switching on added, so the calls must come in pairs; two RAGEON in
// a row add twice. With the stone, a light damage of 20 goes to 32 and back to 20. The stone is
// read on every call, so its value must not change between the two. DAMAGEUI comes last, once the
// new figures are in place.
void Hero_Combat::add_rage(int sign) {
    const bool stone = save().get(stones::stronger_rage);
    const int damage = sign * (stone ? 12 : 10);
    lightdmg = saturating_add(lightdmg, damage);
    heavydmg = saturating_add(heavydmg, damage);
    attackrate += float(sign) * (stone ? 0.22F : 0.15F);
    attackrateheavy += float(sign) * (stone ? 0.175F : 0.15F);
    if (auto* buttons = scene().find<cooldown_attack>()) buttons->DAMAGEUI();
}

// The layer is what counts, more than the look: update here refuses attacks by it, and
// Hero_Movement refuses jumps and keeps the hero standing by it.
void Hero_Combat::Shieldpower() {
    shieldpw.activate();
    trigger("sp_dis");
    object().layer = layers::shielded;
}

void Hero_Combat::ShieldpowerOff() {
    shieldpw.deactivate();
    object().layer = layers::hero;
}

}  // namespace razmgah
