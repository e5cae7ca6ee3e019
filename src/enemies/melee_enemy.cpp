/*
 * Runs a melee enemy from its first frame to its death. start() fits the figures to the kind and
 * the perk, and update() turns the distance to the player into chasing, fighting or standing.
 * Damage takes one of two ways, onto a raised shield or onto the body, and the body's way ends in
 * a check for death. `speedholder` keeps the full walking speed, while `movespeed` is the speed of
 * the moment and drops to 0 and back. perish() counts and pays for the kill before it shuts the
 * enemy's parts down.
 */
#include "enemies/melee_enemy.hpp"

#include "enemies/bomber.hpp"
#include "enemies/flight.hpp"
#include "enemies/kill_rewards.hpp"
#include "enemies/kinds.hpp"
#include "enemies/melee_attack.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"

namespace razmgah {
namespace {

constexpr float shield_push = 500;
constexpr float body_push = 300;
constexpr float least_health_to_be_pushed = 50;
constexpr int weakest_flinching_kick = 10;
constexpr int shield_break_odds = 12;
constexpr float slow_down_seconds = 0.8F;
constexpr float stun_recovery_seconds = 0.45F;
constexpr float flyer_corpse_seconds = 1;

}  // namespace

void EnemyBase::describe(Schema<EnemyBase>& schema) {
    describe_shared(schema);
    schema.field("entype", &EnemyBase::entype);
    schema.field("Bomber", &EnemyBase::Bomber);
    schema.field("FLIGHT", &EnemyBase::FLIGHT);
    schema.field("dietype", &EnemyBase::dietype);
    schema.field("speedholder", &EnemyBase::speedholder);
    schema.field("bomberonoroff", &EnemyBase::bomberonoroff);
    schema.field("wait", &EnemyBase::wait);
    schema.field("blooddecal", &EnemyBase::blooddecal);
    schema.field("blooddecalplace", &EnemyBase::blooddecalplace);
    schema.field("bombafterdeath", &EnemyBase::bombafterdeath);
    schema.field("attacksound", &EnemyBase::attacksound);
    schema.operation("takedamageEN", &EnemyBase::takedamageEN);
    schema.operation("Heal", &EnemyBase::Heal);
    schema.operation("DIEFORBOMBERCODE", &EnemyBase::DIEFORBOMBERCODE);
    schema.operation("stopchasingplayer1", &EnemyBase::stopchasingplayer1);
    schema.operation("CANWALK", &EnemyBase::CANWALK);
    schema.operation("CANWALK1", &EnemyBase::CANWALK1);
    schema.operation("AttackPL", &EnemyBase::AttackPL);
    schema.operation("attacksnd", &EnemyBase::attacksnd);
    schema.operation("changetoshield", &EnemyBase::changetoshield);
    schema.operation("changetonormal", &EnemyBase::changetonormal);
    schema.operation("BombDie", &EnemyBase::BombDie);
}

void EnemyBase::start() {
    prepare();
    if (shield == "t") healthSH = starthealthSH;
    // Saved before the first update(), which sets `movespeed` to 0 outside the walk; later the
    // full speed is restored from here.
    speedholder = movespeed;
    // Passes the size on to the hit box, so that a block does not make a big enemy reel.
    if (auto* hit_box = object().get_in_children<Enemytrap>(); hit_box && ENBIG == "t") hit_box->bigenemy = "t";
    const int perk = save().get(keys::perk);
    // Under perk 109 a "rhino" loses 20 health here.
    health += perk_health(perk, Arms::melee, entype);
    healthSH += perk_melee_shield(perk, entype);
    // The present value goes in as the fallback, so a kind without a figure of its own keeps what
    // it had.
    hurtdmg = hurt_threshold(Arms::melee, entype, hurtdmg);
}

// The chase

void EnemyBase::update() {
    // With any value but "f" the chase below is skipped, speed included.
    if (FLIGHT != "f") return;
    // Worked out anew each frame: for a walker the animator's state has the last word on speed,
    // and without an animator it stands still.
    movespeed = animator && animator->in_state("Walk") ? speedholder : 0;
    find_player();
    switch (range_to_player()) {
        case Range::chasing: chase_after(wait); break;
        case Range::fighting: stopchasingplayer1(); break;
        case Range::away: stopchasingplayer(); break;
        // Nothing is ordered here, so the enemy goes on with what it was doing.
        case Range::unknown: break;
    }
}

void EnemyBase::fixed_update() {
    if (push_if_kicked()) rb2d->angular_velocity = 0;
}

void EnemyBase::chaseplayer() {
    trigger("walk");
    step_towards_player();
    // The bomb is started only while `bomberonoroff` is 0 and the enemy lives; the step towards
    // the player has been taken by then.
    if (Bomber != "t" || bomberonoroff != 0 || !alive()) return;
    if (auto* bomb = object().get<BOMBERCODE>()) bomb->attackstart();
}

void EnemyBase::stopchasingplayer() {
    set_velocity({});
    // A bomber is halted like the rest but gets no "idle".
    if (Bomber != "t") trigger("idle");
}

// Damage

void EnemyBase::take_blow_on_shield(int damage) {
    // A weaker blow wears the shield down without moving the enemy.
    if (damage >= hurtdmg) push_back(shield_push);
    hit_shield(damage);
}

// With a `hurtdmg` of 27, a blow of 26 merely clears the walk. One of 27 also pushes the enemy if
// its health is at least 50, and makes it flinch if it can; the two are decided apart.
void EnemyBase::answer_blow(int damage) {
    reset_trigger("walk");
    if (damage < hurtdmg) return;
    if (health >= least_health_to_be_pushed) push_back(body_push);
    if (can_flinch()) trigger("hurt");
}

// Even a weak blast halts an enemy that can flinch; the threshold decides only about the "hurt"
// animation. CANWALK() gives the speed back after 0.8 seconds.
void EnemyBase::answer_blast(int damage) {
    reset_trigger("walk");
    if (!can_flinch()) return;
    movespeed = 0;
    if (damage >= hurtdmg) trigger("hurt");
    CANWALK();
}

void EnemyBase::answer_burn(int damage) {
    if (damage >= hurtdmg) push_back(body_push);
}

void EnemyBase::takedamageENBL(int damage) {
    if (shield_up()) {
        hit_shield(damage);
        stopchasingplayer();
        if (stuns(damage)) stun();
        // A blast on the shield ends here, with no flinch and no check for death.
        return;
    }
    hit_body(damage);
    // A stun takes the place of the flinch, so "gij" and "hurt" are not both set by one blast.
    if (stuns(damage)) {
        reset_trigger("walk");
        stopchasingplayer();
        stun();
    } else {
        answer_blast(damage);
    }
    // Comes last, so that what perish() switches off is not touched again by the answer to the
    // blast.
    die_if_spent();
}

void EnemyBase::stun() {
    movespeed = 0;
    // Keeps the enemy from starting attacks; CANWALK1() switches the part on again.
    switch_part<enemycombatlvl>(false);
    if (Bomber != "t") trigger("gij");
}

// Kicks are measured against a fixed 10 rather than the kind's `hurtdmg`, so even a sturdy kind
// flinches from a light one. A kick on a raised shield returns before the body's part.
void EnemyBase::TAKEAKICK(int damage) {
    knockback = "t";
    if (shield_up()) {
        lose_shield(float(damage));
        // With the stone, a lucky draw takes whatever the shield has left after the kick itself.
        if (save().get(stones::kick_breaks_shields) && random().range(0, shield_break_odds) == 0) lose_shield(healthSH);
        return;
    }
    reset_trigger("walk");
    lose_health(float(damage));
    if (damage >= weakest_flinching_kick && can_flinch()) trigger("hurt");
    die_if_spent();
}

// Raises the full mark together with the present value: a heal of 20 on 40 out of 100 makes the
// mark 120 and passes -20 as the loss. While shield points remain, only the shield is healed, and
// a dead enemy gets nothing.
void EnemyBase::Heal(int amount) {
    const auto gain = float(amount);
    if (!alive()) return;
    if (healthSH > 0) {
        starthealthSH += gain;
        lose_shield(-gain);
    } else if (health > 0) {
        starthealth += gain;
        lose_health(-gain);
    }
}

void EnemyBase::CANWALK() {
    after(slow_down_seconds, [this] { movespeed = speedholder; });
}

void EnemyBase::CANWALK1() {
    after(stun_recovery_seconds, [this] {
        // Asked after the wait and not before it, so an enemy that died in the meantime does not
        // get its attacks back.
        switch_part<enemycombatlvl>(alive());
        movespeed = speedholder;
    });
}

// Animation events

void EnemyBase::AttackPL() {
    if (auto* hit_box = object().get_in_children<Enemytrap>()) hit_box->Attack();
}

void EnemyBase::attacksnd() {
    play(attacksound);
}

void EnemyBase::changetoshield() {
    object().layer = layers::enemy_shield;
}

void EnemyBase::changetonormal() {
    object().layer = layers::enemy;
}

void EnemyBase::BombDie() {
    scene().spawn(bombafterdeath, blood_point());
}

// Death

void EnemyBase::perish() {
    // Noted once, because the two decide much of what follows: the counters, the coin, the sound,
    // the colliders and the animation.
    const bool flies = FLIGHT == "t";
    const bool explodes = Bomber == "t";

    count_kill(save(), entype, world);
    save().add(keys::soldier_kills);
    if (flies) {
        switch_part<enemyAI>(false);
        save().add(keys::flying_kills);
        // A flyer's object is removed after a second, and its box collider is left on until then.
        object().destroy_after(flyer_corpse_seconds);
    }
    give_hero_experience(scene());
    if (blooddecalplace) {
        const Template decal = random().pick(blooddecal);
        scene().spawn(decal, blooddecalplace->world_position(), float(random().range(0, 240)));
    }
    bigbloodclone = scene().spawn(bigblood, blood_point());
    freeze_height();
    if (explodes) {
        save().add(keys::exploding_kills);
    } else {
        pay_stone_coin(scene());
    }
    pay_bounty(*this, entype);
    // A guardian gets this drop on top of its bounty, while the final enemy and the end world drop
    // nothing. A world that is not one of the five gives 0, which pays as the first.
    if (entype != final_enemy_kind && world != keys::end_world_kills.name()) pay_drop(scene(), guarded_world(world));
    if (!explodes && !flies) {
        switch_part<enemycombatlvl>(false);
        play(die);
    }

    stopchasingplayer();
    hide_health_bar();
    if (shield == "t" && healthbarSH) healthbarSH->set_enabled(false);
    switch_part<CircleCollider>(false);
    if (!flies) switch_part<BoxCollider>(false);
    if (dietype == "f" && !explodes) {
        play_death_animation();
        // Marks the death animation as played: the test for "f" will not pass a second time.
        dietype = "dead";
    }
    // The chase sets "walk" again and again, and one left pending could pull the animator out of
    // the death animation.
    reset_trigger("walk");
    leave_the_living();
}

}  // namespace razmgah
