/*
 * Takes an enemy from full health to its death and leaves to virtual steps whatever differs by
 * kind. A blow lands on the shield or on the body; on the body, hit_body() takes the health, an
 * answer step reacts, and die_if_spent() may lead through Die() to perish(). prepare() has to come
 * first, because it fills health and the numbers of the burn. Burn, kick and chase run as timed
 * routines beside this and meet it through shared fields such as resetfire and knockback, and
 * through alive().
 */
#include "enemies/enemy.hpp"

#include <utility>

#include "camp/challenge_kills.hpp"
#include "enemies/kill_rewards.hpp"
#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "fighter/effect_spawner.hpp"
#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr FlagKey hotter_burn = keys::hero_skill(heroes::bita, 2);
constexpr std::string_view stunned_state = "ENEMYGIJ";
constexpr int strongest_stunning_shot = 10;
constexpr float kick_force = 1250;
constexpr float kick_seconds = 0.5F;

}  // namespace

// Each string is the name under which the schema knows a member, so it stays as it is even when
// the C++ member is renamed.
template <class T>
void Enemy::describe_shared(Schema<T>& schema) {
    schema.field("diecount", &Enemy::diecount);
    schema.field("ch", &Enemy::ch);
    schema.field("resetfire", &Enemy::resetfire);
    schema.field("fireattackrate", &Enemy::fireattackrate);
    schema.field("fireattackcount", &Enemy::fireattackcount);
    schema.field("fireattackmax", &Enemy::fireattackmax);
    schema.field("fireattackdmg", &Enemy::fireattackdmg);
    schema.field("zarbhardo", &Enemy::zarbhardo);
    schema.field("hurtdmg", &Enemy::hurtdmg);
    schema.field("ENBIG", &Enemy::ENBIG);
    schema.field("knockback", &Enemy::knockback);
    schema.field("shield", &Enemy::shield);
    schema.field("world", &Enemy::world);
    schema.field("x", &Enemy::x);
    schema.field("y", &Enemy::y);
    schema.field("angerrange", &Enemy::angerrange);
    schema.field("stoprange", &Enemy::stoprange);
    schema.field("movespeed", &Enemy::movespeed);
    schema.field("starthealth", &Enemy::starthealth);
    schema.field("health", &Enemy::health);
    schema.field("starthealthSH", &Enemy::starthealthSH);
    schema.field("healthSH", &Enemy::healthSH);
    schema.field("bloodplaceAndhieldasarplace", &Enemy::bloodplaceAndhieldasarplace);
    schema.field("bigblood", &Enemy::bigblood);
    schema.field("smallblood", &Enemy::smallblood);
    schema.field("shieldeffect", &Enemy::shieldeffect);
    schema.field("player1", &Enemy::player1);
    schema.field("Smallbloodclone", &Enemy::Smallbloodclone);
    schema.field("bigbloodclone", &Enemy::bigbloodclone);
    schema.field("rb2d", &Enemy::rb2d);
    schema.field("die", &Enemy::die);
    schema.field("animator", &Enemy::animator);
    schema.field("healthbar", &Enemy::healthbar);
    schema.field("healthbarbg", &Enemy::healthbarbg);
    schema.field("healthbarSH", &Enemy::healthbarSH);
    schema.field("on_wound", &Enemy::on_wound);
    schema.field("on_death", &Enemy::on_death);
    schema.operation("takedamageHeart", &Enemy::takedamageHeart);
    schema.operation("takedamageSHield", &Enemy::takedamageSHield);
    schema.operation("takedamageENBL", &Enemy::takedamageENBL);
    schema.operation("takedamageFRAG", &Enemy::takedamageFRAG);
    schema.operation("TAKEAKICK", &Enemy::TAKEAKICK);
    schema.operation("takedamageFire", &Enemy::takedamageFire);
    schema.operation("UpdateFireAttack", &Enemy::UpdateFireAttack);
    schema.operation("AttackFire", &Enemy::AttackFire);
    schema.operation("Die", &Enemy::Die);
    schema.operation("chaseplayer", &Enemy::chaseplayer);
    schema.operation("stopchasingplayer", &Enemy::stopchasingplayer);
}
// The template's body is in this source file, so each class that describes itself through it needs
// its own instantiation here; without one the program does not link.
template void Enemy::describe_shared(Schema<EnemyBase>&);
template void Enemy::describe_shared(Schema<ENEMYARROWMAN>&);

// Overwrites whatever was set for ch, the burn and health. zarbhardo is a product and has to
// follow its two factors: 3 seconds times 3 ticks gives 9, or 3 times 4 gives 12 with the hotter
// burn. health is copied from starthealth, so a change to starthealth after this no longer reaches
// it.
void Enemy::prepare() {
    ch = save().get(keys::hero);
    const bool hotter = save().get(hotter_burn);
    fireattackmax = hotter ? 4 : 3;
    fireattackdmg = hotter ? 6 : 3;
    fireattackrate = 3;
    zarbhardo = fireattackrate * fireattackmax;
    if (shield == "t" && healthbarSH) healthbarSH->set_enabled(true);
    rb2d = object().get<Rigidbody>();
    health = starthealth;
}

// With a health bar, dead_ is not consulted: the enemy counts as alive until hide_health_bar() or
// something else switches the bar off.
bool Enemy::alive() const {
    return healthbar ? healthbar->enabled() : !dead_;
}

// Both axes have to match. With x and y at 0.5, a scale of -0.5 by 0.5 gives -1, while 1 by 1
// gives 0, and then push_back() has no direction to push in.
float Enemy::facing() const {
    if (same(object().scale, {x, y})) return 1;
    return same(object().scale, {-x, y}) ? -1 : 0;
}

void Enemy::face(float direction) {
    object().scale = {direction * x, y};
}

// Damage

void Enemy::take_blow(int damage) {
    if (shield_up()) {
        take_blow_on_shield(damage);
    } else {
        take_blow_on_body(damage, true);
    }
}

// The wound always counts, but in the stunned state the enemy neither catches fire nor answers the
// blow. Without an animator it is taken as not stunned. Death is checked last, after the health is
// lost and the answer given.
void Enemy::take_blow_on_body(int damage, bool may_ignite) {
    hit_body(damage);
    if (!animator || !animator->in_state(stunned_state)) {
        resetfire = "f";
        if (may_ignite && save().get(keys::hero) == heroes::bita) UpdateFireAttack();
        answer_blow(damage);
    }
    die_if_spent();
}

// Goes by healthSH alone and not by shield_up(), and never sets the enemy on fire.
void Enemy::takedamageHeart(int damage) {
    if (healthSH <= 0) take_blow_on_body(damage, false);
}

void Enemy::takedamageSHield(int damage) {
    if (shield_up()) take_blow_on_shield(damage);
}

// What a blast has left over after breaking the shield is not passed on to the body. Unlike
// take_blow_on_body(), it is answered even in the stunned state.
void Enemy::takedamageFRAG(int damage) {
    if (shield_up()) {
        hit_shield(damage);
        return;
    }
    hit_body(damage);
    answer_blast(damage);
    die_if_spent();
}

void Enemy::hit_shield(int damage) {
    lose_shield(float(damage));
    keep_shield_effect(scene().spawn(shieldeffect, blood_point()));
}

// on_wound fires after the loss, so its listeners see the new health, but before the callers have
// checked for death.
void Enemy::hit_body(int damage) {
    Smallbloodclone = scene().spawn(smallblood, blood_point());
    lose_health(float(damage));
    on_wound.fire();
}

void Enemy::lose_shield(float amount) {
    healthSH -= amount;
    if (healthbarSH) healthbarSH->set_fill_amount(healthSH / starthealthSH);
}

void Enemy::lose_health(float amount) {
    health -= amount;
    if (healthbar) healthbar->set_fill_amount(health / starthealth);
}

bool Enemy::stuns(int shot_damage) const {
    return shot_damage <= strongest_stunning_shot && save().get(keys::carries_musket) && ENBIG == "f";
}

// Pushes against the way the enemy faces: one that faces right gets a force to the left.
void Enemy::push_back(float force) {
    if (rb2d) rb2d->add_force({-facing() * force, 0});
}

bool Enemy::push_if_kicked() {
    if (knockback != "t") return false;
    // Started before the checks below, so that the kick ends even for an enemy that cannot be
    // pushed. Each further step of the push starts another timer, and the first to run out ends
    // it.
    KNOCKBACKRESET();
    if (!rb2d || facing() == 0) return false;
    push_back(kick_force);
    rb2d->velocity = {};
    return true;
}

TimedRoutine Enemy::KNOCKBACKRESET() {
    co_await seconds(kick_seconds);
    knockback = "f";
}

// The burn

void Enemy::UpdateFireAttack() {
    if (resetfire != "f") return;
    PosionFire();
    attackreset();
}

TimedRoutine Enemy::PosionFire() {
    co_await seconds(float(fireattackrate));
    if (fireattackcount > fireattackmax) co_return;
    AttackFire();
    UpdateFireAttack();
}

TimedRoutine Enemy::attackreset() {
    co_await seconds(float(zarbhardo));
    resetfire = "t";
    fireattackcount = 0;
}

void Enemy::AttackFire() {
    if (auto* effects = scene().find<effectonland>()) effects->lay_poison(blood_point());
    takedamageFire(fireattackdmg);
    fireattackcount = saturating_add(fireattackcount, 1);
}

// Takes no notice of the shield: the burn goes straight to the body. With 5 health, a tick of 6
// leaves -1, and the next tick finds that and lets the enemy die.
void Enemy::takedamageFire(int damage) {
    // The tick that empties the bar does not kill: the next tick or hit does.
    if (health <= 0) {
        die_if_spent();
        return;
    }
    if (auto* effects = scene().find<effectonland>()) {
        effects->lay_poison(blood_point());
        effects->EnPOIS();
    }
    if (save().get(keys::hero) == heroes::bita) UpdateFireAttack();
    answer_burn(damage);
    reset_trigger("walk");
    hit_body(damage);
}

// The chase

void Enemy::find_player() {
    // A player that was switched off or has lost its tag is looked up again. The search may find
    // nothing, so player1 can still be null afterwards.
    if (!player1 || !player1->active() || !player1->has_tag(tags::player)) player1 = scene().find_tagged(tags::player);
}

float Enemy::distance_to_player() const {
    return distance(object().world_position(), player1->world_position());
}

float Enemy::side_of_player() const {
    return object().world_position().x <= player1->world_position().x ? 1 : -1;
}

// Checks player1 before distance_to_player(), which follows it unchecked. With angerrange 8 and
// stoprange 2, a gap of 9 is away, 5 is chasing and 1 is fighting; exactly 8 or 2 is unknown.
Enemy::Range Enemy::range_to_player() const {
    if (!player1 || !alive()) return Range::unknown;
    const float gap = distance_to_player();
    if (gap > angerrange) return Range::away;
    if (gap == angerrange || gap == stoprange) return Range::unknown;
    return gap > stoprange ? Range::chasing : Range::fighting;
}

void Enemy::chase_after(float delay) {
    // In a pause no step ever falls due, so they would pile up for as long as it lasts.
    if (clock().delta() > 0) LateCall(delay);
}

TimedRoutine Enemy::LateCall(float delay) {
    co_await seconds(delay);
    chaseplayer();
}

// The enemy may have died during the delay of LateCall(), so life is checked at the step itself.
// Without a player the velocity stays as it was.
void Enemy::step_towards_player() {
    if (!alive()) {
        set_velocity({});
    } else if (player1) {
        const float side = side_of_player();
        set_velocity({side * movespeed, 0});
        face(side);
    }
}

void Enemy::set_velocity(Vec2 velocity) {
    if (rb2d) rb2d->velocity = velocity;
}

void Enemy::trigger(std::string_view name) {
    if (animator) animator->set_trigger(name);
}

void Enemy::reset_trigger(std::string_view name) {
    if (animator) animator->reset_trigger(name);
}

Vec2 Enemy::blood_point() const {
    return (bloodplaceAndhieldasarplace ? *bloodplaceAndhieldasarplace : object()).world_position();
}

// Death

void Enemy::die_if_spent() {
    if (health > 0 || diecount != 0) return;
    Die();
    diecount = 1;
}

void Enemy::Die() {
    if (!std::exchange(dead_, true)) perish();
}

void Enemy::freeze_height() {
    if (!rb2d) return;
    rb2d->freeze_y = true;
    rb2d->freeze_x = rb2d->freeze_rotation = false;
}

// For an enemy with a health bar this is the moment at which alive() turns false, and with it the
// chase ends.
void Enemy::hide_health_bar() {
    if (healthbar) healthbar->set_enabled(false);
    if (healthbarbg) healthbarbg->set_enabled(false);
}

void Enemy::play_death_animation() {
    const bool second = random().range(0, 2) == 1;
    if (animator) animator->set_flag(second ? "isdead1" : "isdead", true);
}

// on_death comes last, so its listeners find the enemy already untagged and disabled.
void Enemy::leave_the_living() {
    count_challenge_kill(scene(), *this);
    finish_kill(scene());
    object().set_tag(untagged);
    set_enabled(false);
    on_death.fire();
}

// Gives null for an unknown name.
Enemy* enemy_of_class(const SceneObject& object, std::string_view name) {
    if (name == "base") return object.get<EnemyBase>();
    return name == "arrow" ? object.get<ENEMYARROWMAN>() : nullptr;
}

}  // namespace razmgah
