// playermovement's health: trap and blast damage, the flinch, low-health reactions, regeneration and death; and the
// screen's blood and the heal of a pick-up.
#include <algorithm>
#include <utility>

#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/rage_meter.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/game_over.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// Only a fighter whose PLNAME equals this goes through the rage, flinch, blood and low-health
// steps of takedamage. Under another name takedamage just lowers health, and takedamagemohit does
// nothing.
constexpr std::string_view full_handling = "PLAYER";
constexpr float blood_below = 50;  // health at which the screen shows blood
constexpr float low_health = 30;   // and at which the next swing gets its one-time bonus
constexpr float heavy_gear = 30;   // a weight from which the fighter no longer flinches
// Added once a second by RegenerateHealth, so ten points take twenty seconds.
constexpr float regeneration_step = 0.5F;

}  // namespace

// Called from describe in player_movement.cpp, so these entries join the same schema as the
// movement fields.
void playermovement::describe_health(Schema<playermovement>& schema) {
    schema.field("starthealth", &playermovement::starthealth);
    schema.field("health", &playermovement::health);
    schema.field("regnatehp", &playermovement::regnatehp);
    schema.field("PLNAME", &playermovement::PLNAME);
    schema.field("bloodeffect", &playermovement::bloodeffect);
    schema.field("rage", &playermovement::rage);
    schema.field("ragetakedmgeffect", &playermovement::ragetakedmgeffect);
    schema.operation("takedamage", &playermovement::takedamage);
    schema.operation("takedamagemohit", &playermovement::takedamagemohit);
    schema.operation("Die", &playermovement::Die);
    schema.operation("hurtAN", &playermovement::hurtAN);
    schema.operation("getraged", &playermovement::getraged);
}

// Gives null when the place is unset, so an effect without an anchor is skipped instead of spawned
// at some default position.
SceneObject* playermovement::spawn_at(Template source, const Ref<SceneObject>& place) const {
    return place ? scene().spawn(source, place->world_position()) : nullptr;
}

void playermovement::takedamage(float damage) {
    if (PLNAME != full_handling) {
        health -= damage;
        show_health();
        if (health <= 0) Die();
        return;
    }
    // With this skill and rageonoroff at 1 the hit costs nothing: the return comes before the
    // meter, the health loss and the flinch, and only the effect is spawned at dashplace.
    if (save().get(keys::rage_skill(11)) && rageonoroff == 1) {
        spawn_at(ragetakedmgeffect, dashplace);
        return;
    }
    if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnTakeDamage();
    health -= damage;
    show_health();
    // Rebuilds the speeds from the save. It has to come before Die, whose stop() sets them to
    // zero; the other way round this hit would give the dead fighter its speeds back.
    runandwalk();
    hurtAN();
    // The thresholds are tested after the loss and include their own value. From 55, a hit of 10
    // leaves 45 and shows blood only; a further 20 leaves 25 and reaches the low-health bonus too.
    if (health <= blood_below) {
        if (auto* blood = bloodeffect.component<razmgah::bloodeffect>()) blood->TURNEFFECTON();
    }
    if (health <= low_health) {
        if (auto* combat = object().get<playercombat>()) combat->MAGICPOWERONLOWHP();
    }
    if (health <= 0) Die();
}

// A plainer hit than takedamage: no rage skill can absorb it, and it feeds no rage meter, plays no
// flinch and shows no blood.
void playermovement::takedamagemohit(float damage) {
    if (PLNAME != full_handling) return;
    health -= damage;
    show_health();
    runandwalk();
    if (health <= low_health) {
        if (auto* combat = object().get<playercombat>()) combat->MAGICPOWERONLOWHP();
    }
    if (health <= 0) Die();
}

void playermovement::hurtAN() {
    if (save().get(keys::total_weight) >= heavy_gear) return;
    if (animator) animator->set_trigger("hit");
    hitreset();
}

// Takes the trigger back after a quarter of a second, so a flinch the machine has not used by then
// does not play late.
TimedRoutine playermovement::hitreset() {
    co_await seconds(0.25F);
    if (animator) animator->reset_trigger("hit");
}

// Traps and blasts go on striking the body until the scene is loaded again; the death, its count and its cry are
// once a life.
void playermovement::Die() {
    if (std::exchange(has_died_, true)) return;
    stop();
    save().add(keys::deaths);
    object().set_tag(tags::dead_player);
    if (auto* combat = object().get<playercombat>()) combat->set_enabled(false);
    if (auto* game = scene().find<gamemanager>()) game->endgame();
    if (animator) animator->set_flag("death", true);
    play(dead.get());
}

TimedRoutine playermovement::RegenerateHealth() {
    for (;;) {
        // Health below regnatehp may step slightly past it: with regnatehp 70, 69.8 becomes 70.3
        // and then rests. The clamp keeps a step from ending above 100.
        if (health < float(regnatehp)) health = std::clamp(health + regeneration_step, -100.0F, 100.0F);
        co_await seconds(1);
    }
}

void playermovement::getraged() {
    if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
}

TimedRoutine playermovement::KNOCKBACKRESET() {
    co_await seconds(0.25F);
    knockback = "f";
    knockback2 = "f";
}

void bloodeffect::describe(Schema<bloodeffect>& schema) {
    schema.field("EFFECT", &bloodeffect::EFFECT);
    schema.field("BLOOD", &bloodeffect::BLOOD);
    schema.operation("TURNEFFECTON", &bloodeffect::TURNEFFECTON);
    schema.operation("TURNEFFECTOF", &bloodeffect::TURNEFFECTOF);
}

void bloodeffect::TURNEFFECTON() {
    // EFFECT works as a latch. Hits at low health call this again and again, but after one
    // activation it does nothing until TURNEFFECTOF sets "t".
    if (EFFECT != "t") return;
    entry(BLOOD, random().range(0, 8)).activate();
    EFFECT = "f";
}

void bloodeffect::TURNEFFECTOF() {
    EFFECT = "t";
}

void givehealth::describe(Schema<givehealth>& schema) {
    schema.field("a", &givehealth::a);
    schema.field("b", &givehealth::b);
}

void givehealth::start() {
    auto* fighter = scene().find<playermovement>();
    if (!fighter) return;
    a = fighter->starthealth;
    b = fighter->health;
    // The larger heal is for a fighter with room for ten points: with a = 100, b = 60 gives 15,
    // while b = 95 gives 10, since 105 would pass the maximum.
    float heal = b + 10 > a ? 10 : 15;
    if (save().get(keys::staff_skill(11))) heal += 5;
    fighter->health += heal;
}

}  // namespace razmgah
