/*
 * Carries a melee enemy's attack from noticing the player to the blow. The trigger parts set an
 * attack on the animator above them or turn the enemy to the player; the blow itself comes when
 * Enemytrap::Attack() is called. That method relies on the player and the scales that update()
 * noted in the last frame, and uses the player's layer to choose between a miss, a strike and a
 * recoil from the shield. After a strike that lands, the latch `c` holds off further ones until a
 * timed routine opens it.
 */
#include "enemies/melee_attack.hpp"

#include <span>

#include "enemies/kinds.hpp"
#include "enemies/melee_enemy.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/buttons.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/play_time.hpp"
#include "platform/animation/animator.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "shell/sound.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr Vec2 recoil_force{-350, 0};

using Moves = std::span<const std::string_view>;
constexpr std::string_view plain_moves[] = {"attack1", "attack2", "attack3"};
// The repeats are weights: with an even pick, "attack1" and "attack2" come up 2 times in 6 each,
// "attack3" and "shield" once.
constexpr std::string_view shielded_moves[] = {"attack1", "attack2", "attack3", "shield", "attack2", "attack1"};

void start_one_of(Moves moves, const Component& range, const Collider& visitor) {
    if (!is_player(visitor)) return;
    auto* animator = range.object().get_in_parents<Animator>();
    if (!animator) return;
    // Clears a "walk" still pending, so that it does not compete with the attack. This happens
    // even when `moves` is empty.
    animator->reset_trigger("walk");
    if (!moves.empty()) animator->set_trigger(range.random().pick(moves));
}

}  // namespace

// A hero shows the block in its animation, and the fighter goes straight to the button. With
// neither in the scene the button is left alone.
void use_up_block(const Scene& scene) {
    if (const auto* hero = scene.find<Hero_Movement>()) {
        hero->trigger("shieldblock");
    } else if (!scene.find<playermovement>()) {
        return;
    }
    // The fighter's button counts the block on the fighter's own shield points.
    if (auto* button = scene.find<shield>()) button->Shield_DMG();
}

// first_player() fills in at most one of the two, so a blow is dealt once.
void StruckPlayer::takedamage(float damage) const {
    if (hero) hero->takedamage(damage);
    if (fighter) fighter->takedamage(damage);
}

// The order of the list decides when both players are in reach. An empty list, or one without a
// player, gives a result that tests as false.
StruckPlayer first_player(const std::vector<Collider*>& found) {
    for (const Collider* collider : found) {
        const SceneObject& owner = collider->object();
        if (auto* hero = owner.get<Hero_Movement>()) return {hero, nullptr};
        if (auto* fighter = owner.get<playermovement>()) return {nullptr, fighter};
    }
    return {};
}

// A hero's stance is its layer, that of whatever carries its tag; the fighter shares the melee enemies' layer, so there
// the object must be the fighter itself.
bool open_to_blows(const SceneObject& player) {
    if (player.layer == layers::hero) return true;
    return player.layer == layers::fighter && player.get<playermovement>() != nullptr;
}

void Enemytrap::describe(Schema<Enemytrap>& schema) {
    schema.field("type", &Enemytrap::type);
    schema.field("c", &Enemytrap::c);
    schema.field("pl", &Enemytrap::pl);
    schema.field("en", &Enemytrap::en);
    schema.field("plx", &Enemytrap::plx);
    schema.field("enx", &Enemytrap::enx);
    schema.field("bloodui", &Enemytrap::bloodui);
    schema.field("sec", &Enemytrap::sec);
    schema.field("attackpoint", &Enemytrap::attackpoint);
    schema.field("enemylayers", &Enemytrap::enemylayers);
    schema.field("attackrange", &Enemytrap::attackrange);
    schema.field("attackdamage", &Enemytrap::attackdamage);
    schema.field("bigenemy", &Enemytrap::bigenemy);
    schema.operation("Attack", &Enemytrap::Attack);
}

void Enemytrap::start() {
    // A melee enemy's own, or a club opponent's, which has no kind.
    on_body_ = object().get<Rigidbody>() != nullptr;
    if (const auto* enemy = object().get_in_parents<EnemyBase>()) {
        enx = enemy->object().scale.x;
        type = enemy->entype;
    } else if (on_body_) {
        enx = object().scale.x;
    }
    // Must follow the lines that set `type`, because the change depends on the kind. An empty kind
    // gets the change meant for those that are not guardians: under perk 4 its blow gains 4.
    attackdamage += perk_blow_damage(save().get(keys::perk), type);
}

void Enemytrap::update() {
    pl = scene().find_tagged(tags::player);
    // If the tagged object is neither hero nor fighter, `plx` keeps its last value.
    if (pl && (pl->get<Hero_Movement>() || pl->get<playermovement>())) plx = pl->scale.x;
    if (on_body_) en = object().scale.x;
    bloodui = scene().find_tagged(tags::blood_overlay);
}

void Enemytrap::Attack() {
    // A player on any other layer is dashing or hiding, and is missed.
    if (!pl || (!open_to_blows(*pl) && pl->layer != layers::shielded)) return;
    // A player on the shielded layer is struck only from behind; on the other layers let through
    // above, the facing does not matter.
    if (pl->layer != layers::shielded || hero_looks_away()) {
        strike();
    } else {
        recoil();
    }
}

// Both facing the same way counts as a turned back; positions are not compared. For an enemy
// placed at -1, `rightwards` is 1: with `en` and `plx` both 1 the blow lands, with `en` 1 and
// `plx` -1 it is blocked. The comparisons are exact, so the enemy's scale must keep the size it
// had at the start.
bool Enemytrap::hero_looks_away() const {
    const float rightwards = std::abs(enx);  // whichever way the enemy was placed
    return (en == rightwards && plx == 1) || (en == -rightwards && plx == -1);
}

void Enemytrap::strike() {
    if (c != 0) return;
    const StruckPlayer victim = first_player(within_reach(attackpoint, attackrange, enemylayers));
    // A miss returns before the latch is shut, so the next call may strike at once.
    if (!victim) return;
    victim.takedamage(attackdamage);
    LateCall();
    c = 1;
}

// The red overlay is called when the wait ends, not at the blow, and the latch opens in the same
// step.
TimedRoutine Enemytrap::LateCall() {
    co_await seconds(sec);
    if (auto* overlay = bloodui.component<timecounter>()) overlay->bldui();
    c = 0;
}

// Leaves the latch alone, so each blocked blow costs a block, however soon it follows the last. A
// big enemy is still pushed and the deflection still counted; it is merely spared the
// "shieldknock" animation.
void Enemytrap::recoil() {
    if (auto* sounds = scene().find<WalkandRunSND>()) sounds->shieldsound();
    save().add(keys::deflections);
    if (auto* body = object().get_in_parents<Rigidbody>()) body->add_force(recoil_force);
    use_up_block(scene());
    if (auto* animator = object().get_in_parents<Animator>(); animator && bigenemy == "f") {
        animator->set_trigger("shieldknock");
    }
    log_debug("shield!");
}

void enemycombat::on_trigger_enter(Collider& other) {
    start_one_of(plain_moves, *this, other);
}

void enemycombatlvl::describe(Schema<enemycombatlvl>& schema) {
    schema.field("shield", &enemycombatlvl::shield);
}

void enemycombatlvl::on_trigger_enter(Collider& other) {
    // EnemyBase switches this part off while it is stunned and when it dies, and this check is
    // what makes that stop new attacks.
    if (!enabled()) return;
    // A `shield` that is neither "f" nor "t" gives no moves, and then the walk is cleared but no
    // attack starts.
    start_one_of(shield == "f" ? Moves(plain_moves) : shield == "t" ? Moves(shielded_moves) : Moves(), *this, other);
}

void PL_FINDER::describe(Schema<PL_FINDER>& schema) {
    schema.field("player1", &PL_FINDER::player1);
    schema.field("x", &PL_FINDER::x);
    schema.field("y", &PL_FINDER::y);
}

void PL_FINDER::on_trigger_stay(Collider& other) {
    player1 = scene().find_tagged(tags::player);
    if (!enabled() || !player1 || !is_player(other)) return;
    if (auto* enemy = object().get_in_parents<EnemyBase>()) {
        // Measured from this trigger, not from the enemy's own object. With the trigger at 5 and
        // the player at 3 the scale becomes -x; at equal positions the enemy faces right. The
        // height is overwritten with `y` as well.
        enemy->object().scale = {object().world_position().x <= player1->world_position().x ? x : -x, y};
    }
}

}  // namespace razmgah
