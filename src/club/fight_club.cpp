/*
 * Runs a fight against a row of opponents, one at a time, and settles the stake on it. The manager
 * puts up the opponent that count points to; an opponent follows the player, takes blows and
 * kicks, and on its death reports through WAVEONDEATH. addtowaves10 moves count on and fires an
 * event after a pause, and a later waveloader call either brings the next opponent or, past the
 * last, declares the win. The flag over_ lets a fight be decided only once. Opponents share one
 * health bar, found by its tag when each starts.
 */
#include "club/fight_club.hpp"

#include <utility>

#include "enemies/melee_attack.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"
#include "world/waves.hpp"

namespace razmgah {
namespace {

constexpr float next_opponent_seconds = 4;
constexpr float end_seconds = 4.25F;

constexpr std::string_view small_stake = "small";
constexpr std::string_view big_stake = "med";

}  // namespace

void fightclub_manager::describe(Schema<fightclub_manager>& schema) {
    schema.field("dashcircle", &fightclub_manager::dashcircle);
    schema.field("dash3", &fightclub_manager::dash3);
    schema.field("dashcircle2", &fightclub_manager::dashcircle2);
    schema.field("dash4", &fightclub_manager::dash4);
    schema.field("dashcircle3", &fightclub_manager::dashcircle3);
    schema.field("dash5", &fightclub_manager::dash5);
    schema.field("kick", &fightclub_manager::kick);
    schema.field("blackscreen", &fightclub_manager::blackscreen);
    schema.field("thishappend", &fightclub_manager::thishappend);
    schema.field("newcomer", &fightclub_manager::newcomer);
    schema.field("endevent", &fightclub_manager::endevent);
    schema.field("endloseevent", &fightclub_manager::endloseevent);
    schema.field("wavecounter", &fightclub_manager::wavecounter);
    schema.field("count", &fightclub_manager::count);
    schema.field("opponent_list", &fightclub_manager::opponent_list);
    schema.field("spawnlocation", &fightclub_manager::spawnlocation);
    schema.operation("waveloader", &fightclub_manager::waveloader);
    schema.operation("addtowaves10", &fightclub_manager::addtowaves10);
    schema.operation("lose", &fightclub_manager::lose);
}

void fightclub_manager::start() {
    // The count runs from 1 and must be set before waveloader, which takes entry count - 1: the
    // first opponent is entry 0.
    count = 1;
    waveloader();
    const auto show_if = [this](FlagKey skill, std::initializer_list<Ref<SceneObject>*> parts) {
        if (!save().get(skill)) return;
        for (Ref<SceneObject>* part : parts) part->activate();
    };
    show_if(keys::body_skill(6), {&kick});
    show_if(keys::rage_skill(8), {&dash3, &dashcircle});
    show_if(keys::rage_skill(10), {&dash4, &dashcircle2});
    show_if(keys::rage_skill(12), {&dash5, &dashcircle3});
}

void fightclub_manager::update() {
    show_number(wavecounter.get(), count);
}

void fightclub_manager::on_destroy() {
    // Leaving in mid-fight settles the stake but counts as neither a win nor a loss.
    if (!over_) settle_stake();
}

void fightclub_manager::waveloader() {
    if (count <= opponents) {
        // The beaten stay where they fell.
        const Vec2 place = (spawnlocation ? *spawnlocation : object()).world_position();
        scene().spawn(entry(opponent_list, count - 1), place);
        if (count > 1) {
            // Switching it off first makes the activation a fresh one even if it is still up from
            // the opponent before.
            newcomer.deactivate();
            newcomer.activate();
        }
        return;
    }
    // A fall in the four seconds before the pay leaves the fight lost.
    if (std::exchange(over_, true)) return;
    after(end_seconds, [this] { endevent.fire(); });
    blackscreen.activate();
    save().add(keys::club_fights_won);
    const std::string& stake = save().get(keys::fight_club_stake);
    if (stake == small_stake) save().add(keys::coin, small_prize);
    if (stake == big_stake) save().add(keys::coin, big_prize);
    // Settling overwrites the key, so it has to follow the reading of the stake and the pay.
    settle_stake();
}

void fightclub_manager::addtowaves10() {
    // Only the count changes at once; spawning is left to waveloader. After the first opponent's
    // fall count goes from 1 to 2, and the next waveloader takes entry 1. Saturating keeps count
    // from overflowing.
    count = saturating_add(count, 1);
    after(next_opponent_seconds, [this] { thishappend.fire(); });
}

// The first of lose and the winning waveloader to set over_ decides the fight; the other then does
// nothing.
void fightclub_manager::lose() {
    if (std::exchange(over_, true)) return;
    save().add(keys::club_fights_lost);
    settle_stake();
    blackscreen.activate();
    after(end_seconds, [this] { endloseevent.fire(); });
}

void fightclub_manager::settle_stake() {
    save().set(keys::fight_club_stake, "");
}

void enemy_fightclub::describe(Schema<enemy_fightclub>& schema) {
    schema.field("ENBIG", &enemy_fightclub::ENBIG);
    schema.field("knockback", &enemy_fightclub::knockback);
    schema.field("x", &enemy_fightclub::x);
    schema.field("y", &enemy_fightclub::y);
    schema.field("wait", &enemy_fightclub::wait);
    schema.field("bloodplace", &enemy_fightclub::bloodplace);
    schema.field("bloodinstiate", &enemy_fightclub::bloodinstiate);
    schema.field("player1", &enemy_fightclub::player1);
    schema.field("angerrange", &enemy_fightclub::angerrange);
    schema.field("stoprange", &enemy_fightclub::stoprange);
    schema.field("movespeed", &enemy_fightclub::movespeed);
    schema.field("rb2d", &enemy_fightclub::rb2d);
    schema.field("attacksound", &enemy_fightclub::attacksound);
    schema.field("die", &enemy_fightclub::die);
    schema.field("animator", &enemy_fightclub::animator);
    schema.field("starthealth", &enemy_fightclub::starthealth);
    schema.field("health", &enemy_fightclub::health);
    schema.field("healthbar", &enemy_fightclub::healthbar);
    schema.operation("takedamageEN", &enemy_fightclub::takedamageEN);
    schema.operation("TAKEAKICK", &enemy_fightclub::TAKEAKICK);
    schema.operation("attacksnd", &enemy_fightclub::attacksnd);
    schema.operation("Die", &enemy_fightclub::Die);
}

void enemy_fightclub::start() {
    rb2d = object().get<Rigidbody>();
    health = starthealth;
    healthbar = scene().find_tagged<Image>(tags::opponent_health_bar);
    // A newcomer fills the bar that the last one emptied.
    show_health();
}

bool enemy_fightclub::alive() const {
    return !dead_;
}

void enemy_fightclub::update() {
    player1 = scene().find_tagged(tags::player);
    if (!player1 || !healthbar || !healthbar->enabled()) return;
    const float gap = distance(object().world_position(), player1->world_position());
    // With angerrange 10 and stoprange 2, a gap of 5 gives chase, 1 stands and 12 idles; a gap of
    // exactly 2 or 10 matches no case and leaves the motion as it was.
    if (gap < angerrange && gap > stoprange) {
        chase_after(wait);
    } else if (gap < angerrange && gap < stoprange) {
        set_velocity({});
        if (animator) animator->reset_trigger("walk");
        // It keeps its face to the fighter, who may have leapt over it.
        face(object().world_position().x <= player1->world_position().x ? 1 : -1);
    } else if (gap > angerrange) {
        set_velocity({});
        if (animator) animator->set_trigger("idle");
    }
}

// Every update within range starts a routine of its own, so chases run wait seconds late and may
// come due after things have changed. That is why chase looks at dead_, player1 and the bar again.
TimedRoutine enemy_fightclub::chase_after(float delay) {
    co_await seconds(delay);
    chase();
}

void enemy_fightclub::chase() {
    if (dead_ || !player1) return;
    const bool shown = healthbar && healthbar->enabled();
    if (object().world_position().x <= player1->world_position().x && shown) {
        set_velocity({movespeed, 0});
        face(1);
    } else {
        if (shown) {
            set_velocity({-movespeed, 0});
            face(-1);
        } else {
            set_velocity({});
        }
    }
    if (animator) animator->set_trigger("walk");
}

void enemy_fightclub::face(float side) {
    // The sign of scale.x is the facing, 1 right and -1 left. fixed_update compares scale.x with x
    // and -x exactly, so a scale set by other means would get no push from a kick.
    object().scale = {side * x, y};
}

void enemy_fightclub::set_velocity(Vec2 velocity) {
    if (rb2d) rb2d->velocity = velocity;
}

void enemy_fightclub::fixed_update() {
    if (knockback != "t" || !rb2d) return;
    // The push takes the sign opposite to the facing. Clearing the velocity at each step takes
    // away the speed that chase sets meanwhile.
    if (object().scale.x == -x) {
        rb2d->add_force({kick_push, 0});
        rb2d->velocity = {};
    } else if (object().scale.x == x) {
        rb2d->add_force({-kick_push, 0});
        rb2d->velocity = {};
    }
    // This is reached at every step while the knockback lasts, so resetting_ lets only the first
    // start the timer. A second kick within kick_seconds does not lengthen it.
    if (!std::exchange(resetting_, true)) knockback_reset();
}

TimedRoutine enemy_fightclub::knockback_reset() {
    co_await seconds(kick_seconds);
    knockback = "f";
    resetting_ = false;
}

void enemy_fightclub::takedamageEN(int damage) {
    if (dead_) return;
    const auto blow = float(damage);
    if (blow >= heavy_blow && rb2d) rb2d->add_force({object().scale.x < 0 ? blow_push : -blow_push, 0});
    if (animator) animator->reset_trigger("walk");
    scene().spawn(bloodinstiate, (bloodplace ? *bloodplace : object()).world_position());
    health -= blow;
    show_health();
    // Only an opponent whose ENBIG is "f" can flinch at a blow, and then by chance; a kick sets
    // "hurt" whatever ENBIG is.
    if (blow >= flinching_blow && ENBIG == "f" && random().range(0, 2) == 1 && animator) animator->set_trigger("hurt");
    if (health <= 0) Die();
}

void enemy_fightclub::TAKEAKICK(int damage) {
    if (dead_) return;
    knockback = "t";
    if (animator) animator->reset_trigger("walk");
    health -= float(damage);
    show_health();
    if (animator) animator->set_trigger("hurt");
    if (health <= 0) Die();
}

void enemy_fightclub::show_health() {
    // With starthealth 200 and health 150 the fill is 0.75; starthealth must not be 0.
    if (healthbar) healthbar->set_fill_amount(health / starthealth);
}

void enemy_fightclub::attacksnd() {
    play(attacksound.get());
}

void enemy_fightclub::Die() {
    // The flag is set before anything else, so later blows, kicks or a second Die cannot count or
    // report the death twice.
    if (std::exchange(dead_, true)) return;
    if (rb2d) {
        // The colliders go off below, so y is frozen to keep the body from dropping with nothing
        // to hold it.
        rb2d->freeze_y = true;
        rb2d->freeze_x = rb2d->freeze_rotation = false;
    }
    save().add(keys::kills);
    set_velocity({});
    if (animator) animator->set_trigger("idle");
    play(die.get());
    if (auto* range = object().get_in_children<enemycombatlvl>()) range->set_enabled(false);
    if (auto* circle = object().get<CircleCollider>()) circle->set_enabled(false);
    if (auto* box = object().get<BoxCollider>()) box->set_enabled(false);
    if (animator) {
        animator->set_flag("isdead", true);
        animator->reset_trigger("walk");
    }
    // No longer one to be fought.
    object().set_tag(untagged);
    if (auto* report = object().get<WAVEONDEATH>()) report->fightclub();
    // Comes last, once the death is reported; disabling ends the updates that would steer the body
    // again.
    set_enabled(false);
}

}  // namespace razmgah
