/*
 * An archer or caster picks one action per frame from its range to the player: chase, stand and
 * shoot, or idle. Blows, blasts and kicks go to the shield while it is up and otherwise to the
 * health, with a flinch when they are hard enough. Death pays its rewards first and then shuts
 * down movement, colliders and animation.
 */
#include "enemies/ranged_enemy.hpp"

#include "enemies/kill_rewards.hpp"
#include "enemies/kinds.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

constexpr float chase_delay = 1.2F;
constexpr int last_world_with_own_drop = 4;

}  // namespace

void ENEMYARROWMAN::describe(Schema<ENEMYARROWMAN>& schema) {
    describe_shared(schema);
    schema.field("type", &ENEMYARROWMAN::type);
    schema.field("magiccloserange", &ENEMYARROWMAN::magiccloserange);
    schema.field("shieldeffectclone", &ENEMYARROWMAN::shieldeffectclone);
    schema.operation("takedamageAR", &ENEMYARROWMAN::takedamageAR);
}

void ENEMYARROWMAN::start() {
    prepare();
    healthSH = starthealthSH;
    // The perk adds to the health that is there after `prepare`, so the order matters. The flinch
    // threshold is likewise worked out from its present value and replaces it.
    health += perk_health(save().get(keys::perk), Arms::ranged, type);
    hurtdmg = hurt_threshold(Arms::ranged, type, hurtdmg);
}

void ENEMYARROWMAN::update() {
    find_player();
    if (player1 && alive()) face(side_of_player());
    switch (range_to_player()) {
        case Range::chasing: chase_after(chase_delay); break;
        case Range::fighting: stand_and_shoot(); break;
        case Range::away: stopchasingplayer(); break;
        case Range::unknown: break;
    }
}

void ENEMYARROWMAN::stand_and_shoot() {
    set_velocity({});
    reset_trigger("run");
    // The comparison is strict: at exactly `magiccloserange` it still uses "arrow", and with the
    // default 0 it never uses the close attack.
    trigger(distance_to_player() < magiccloserange ? "hit_close" : "arrow");
}

void ENEMYARROWMAN::chaseplayer() {
    step_towards_player();
    trigger("run");
}

void ENEMYARROWMAN::stopchasingplayer() {
    set_velocity({});
    trigger("idle");
}

void ENEMYARROWMAN::answer_blow(int damage) {
    // The threshold itself counts: with `hurtdmg` at 20, a blow of 19 goes unanswered and one of
    // 20 makes it flinch. Enemies whose `ENBIG` is not "f" do not flinch here.
    if (damage >= hurtdmg && ENBIG == "f") trigger("hurt");
}

void ENEMYARROWMAN::takedamageENBL(int damage) {
    // Remembered before the hit, because the hit may change the shield. A blast that met the
    // shield brings neither a flinch nor a death check, but it can still stun.
    const bool shielded = shield_up();
    shielded ? hit_shield(damage) : hit_body(damage);
    if (stuns(damage)) {
        stopchasingplayer();
        movespeed = 0;  // for good: from now on it only turns and shoots
        trigger("gij");
    } else if (!shielded) {
        answer_blow(damage);
    }
    if (!shielded) die_if_spent();
}

void ENEMYARROWMAN::TAKEAKICK(int damage) {
    // Set before the shield is looked at, so a shielded enemy is marked for the push too;
    // `fixed_update` acts on it.
    knockback = "t";
    if (shield_up()) {
        lose_shield(float(damage));
        return;
    }
    lose_health(float(damage));
    answer_blow(damage);
    die_if_spent();
}

void ENEMYARROWMAN::perish() {
    play(die);
    count_kill(save(), type, world);
    save().add(keys::soldier_kills);
    save().add(keys::ranged_kills);
    freeze_height();
    pay_stone_coin(scene());
    give_hero_experience(scene());
    const int number = guarded_world(world);
    // The drop is paid only when there was no bounty. Worlds up to 4 use their own number, so
    // world 3 pays drop 3, while world 5 falls back to drop 1.
    if (!pay_bounty(*this, type)) pay_drop(scene(), number <= last_world_with_own_drop ? number : 1);

    // This triggers "idle", so it has to come before the death animation. Leftover attack and run
    // triggers are cleared for the same reason.
    stopchasingplayer();
    reset_trigger("arrow");
    reset_trigger("run");
    hide_health_bar();
    switch_part<CircleCollider>(false);
    switch_part<BoxCollider>(false);
    bigbloodclone = scene().spawn(bigblood, blood_point());
    play_death_animation();
    leave_the_living();
}

}  // namespace razmgah
