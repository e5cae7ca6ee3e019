/*
 * Makes an enemy bolt do its one job, either striking the hero or healing enemies, as chosen by
 * `heal`. `start()` picks the aim and the patient, sets the bolt moving, settles its damage and
 * starts its lifetime. After that a trigger contact decides the outcome: a heal, a spent block or
 * a blow, each with a burst. `attackdamage` serves both kinds, as the harm done or the health
 * given back.
 */
#include "enemies/bolts.hpp"

#include "enemies/melee_attack.hpp"
#include "enemies/melee_enemy.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/selection.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr int weaker_bolts_perk = 9;
constexpr float high_aim = 3.8F;
constexpr Vec2 above_patient{0, 5};
constexpr float shortest_aim = 1e-5F;  // a bolt made this close to its mark stays where it is

}  // namespace

// The tag is the only test made here. The result is the caller's own list, so it does not follow
// enemies that appear later.
std::vector<Ref<SceneObject>> living_enemies(const Scene& scene) {
    const auto found = scene.find_all_tagged(tags::enemy);
    return {found.begin(), found.end()};
}

void move_towards(SceneObject& object, Vec2 goal, float step) {
    const Vec2 here = object.world_position();
    // Landing exactly on the goal when it is within one step prevents overshooting. From (0, 0)
    // towards (10, 0) a step of 3 gives (3, 0), and from (8, 0) it gives (10, 0).
    object.set_world_position(distance(here, goal) <= step ? goal : here + normalized(goal - here) * step);
}

void projectile::describe(Schema<projectile>& schema) {
    schema.field("projectile_name", &projectile::projectile_name);
    schema.field("heal", &projectile::heal);
    schema.field("badaim", &projectile::badaim);
    schema.field("upper", &projectile::upper);
    schema.field("attackpoint", &projectile::attackpoint);
    schema.field("attackrange", &projectile::attackrange);
    schema.field("attackdamage", &projectile::attackdamage);
    schema.field("enemylayers", &projectile::enemylayers);
    schema.field("realenemylayers", &projectile::realenemylayers);
    schema.field("speed", &projectile::speed);
    schema.field("destroyparticle", &projectile::destroyparticle);
    schema.field("des_time", &projectile::des_time);
    schema.field("player", &projectile::player);
    schema.field("enemy_S", &projectile::enemy_S);
    schema.field("a", &projectile::a);
    schema.field("b", &projectile::b);
    schema.field("c", &projectile::c);
    schema.field("d", &projectile::d);
    schema.field("targeten", &projectile::targeten);
    schema.field("rb", &projectile::rb);
    schema.operation("Attack", &projectile::Attack);
    schema.operation("Heal", &projectile::Heal);
    schema.operation("DISABLER", &projectile::DISABLER);
}

void projectile::start() {
    // A bad aim wins over a high one when both are "t". With neither, the bolt aims at the head
    // itself.
    c = badaim == "t" ? float(random().range(-3, 7)) : upper == "t" ? high_aim : 0;
    player = scene().find_tagged(tags::player_head);
    enemy_S = living_enemies(scene());
    a = int(enemy_S.size());
    b = random().range(0, a);
    // The speed has to be lowered before the launch, which reads it once to set the velocity.
    if (save().get(stones::weaker_bolts)) speed -= 0.1F;
    if (heal == "f") launch_at_hero();
    if (heal == "t") move_above_enemy();
    attackdamage = saturating_add(attackdamage, -damage_relief());
    DISABLER();
}

// The reliefs add up. An arrow of 10 damage meets the perk (2), the general stone (1) and the
// arrow stone (1), so 6 is left. The name matches at most one of the last two stones, so the
// relief never exceeds 4.
int projectile::damage_relief() const {
    int relief = save().get(keys::perk) == weaker_bolts_perk ? 2 : 0;
    if (save().get(stones::weaker_bolts)) ++relief;
    if (projectile_name == "arrow" && save().get(stones::weaker_arrows)) ++relief;
    if (projectile_name == "magic" && save().get(stones::weaker_magic)) ++relief;
    return relief;
}

void projectile::launch_at_hero() {
    if (!rb || !player) return;
    // The direction is fixed here and the bolt does not follow the hero afterwards. An aim of (3,
    // 4) has length 5, so at speed 10 the velocity is (6, 8). The length test keeps a zero aim
    // from being divided by zero.
    const Vec2 aim = player->world_position() + Vec2{0, c} - object().world_position();
    rb->velocity = length(aim) > shortest_aim ? aim / length(aim) * speed : Vec2{};
}

void projectile::move_above_enemy() {
    // With no enemies `b` has nothing to point to, so the list must be checked before it is
    // indexed.
    if (enemy_S.empty()) return;
    targeten = enemy_S[std::size_t(b)]->world_position() + above_patient;
    move_towards(object(), targeten, float(a) * speed * clock().delta());
}

void projectile::DISABLER() {
    // The lifetime removes a bolt that never meets anything.
    object().destroy_after(des_time);
}

void projectile::on_trigger_enter(Collider& other) {
    // A healing bolt goes off at whatever it touches first, without asking what it is.
    if (heal == "t") {
        Heal();
        burst();
        object().destroy();
    } else if (heal == "f" && other.object().layer == layers::shielded) {
        use_up_block(scene());
        burst();
        object().destroy();
    } else if (heal == "f" && is_player(other)) {
        Attack();
        burst();
    }
}

void projectile::Attack() {
    const auto found = within_reach(attackpoint, attackrange, enemylayers);
    // The latch `d` lets one bolt hurt only once, even if another contact arrives after the first
    // hit.
    if (found.empty() || d != 0) return;
    const StruckPlayer victim = first_player(found);
    victim.takedamage(float(attackdamage));
    if (victim.hero && save().get(keys::hero) == heroes::garshasp) victim.hero->getraged();
    d = 1;
    object().destroy();
}

void projectile::Heal() {
    // Each melee enemy in reach is healed by the full amount, not just the one the bolt was sent
    // to.
    for (auto* enemy : victims_within<EnemyBase>(attackpoint, attackrange, realenemylayers)) {
        enemy->Heal(attackdamage);
    }
}

void projectile::burst() {
    scene().spawn(destroyparticle, object().world_position());
}

}  // namespace razmgah
