/*
 * Settles what a shot does to the things it touches and when it ends. A shot takes its damage from
 * its kind once, at the start; from then on each contact first hands that damage out through
 * `strike`, and only afterwards do `notdestroy`, `a` and the kind decide whether the shot flies
 * on, is switched off or is destroyed with an effect. The mine keeps apart from this: it reacts to
 * guards alone and deals no damage.
 */
#include "fighter/projectile.hpp"

#include <utility>

#include "enemies/enemy.hpp"
#include "enemies/enemy_shield.hpp"
#include "enemies/guards.hpp"
#include "enemies/props.hpp"
#include "heroes/bonus.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"
#include "world/patrols.hpp"

namespace razmgah {
namespace {

using keys::hero_skill;

// clang-format off
constexpr std::pair<std::string_view, int> base_damage[] = {
    {"explo", 5}, {"laser", 15}, {"laserar", 6}, {"thunder", 7}, {"arrow", 35},
    {"disk", 20}, {"knife", 35}, {"ms", 14}, {"ms_heal", 15}, {"ms_heal1", 30},
};

// Looked up by kind, and only for kinds that stand in `base_damage`, so a row whose kind is
// missing there has no effect.
constexpr Bonus<std::string_view, int> extra_damage[] = {
    {"explo", hero_skill(7, 14), 2}, {"explo", hero_skill(7, 17), 2},
    {"laserar", hero_skill(6, 14), 3}, {"laserar", hero_skill(6, 17), 2},
    {"thunder", hero_skill(13, 17), 3},
    {"arrow", hero_skill(6, 3), 2}, {"arrow", hero_skill(6, 12), 2}, {"arrow", hero_skill(6, 15), 2},
    {"disk", hero_skill(5, 14), 5}, {"disk", hero_skill(5, 17), 5},
    {"knife", hero_skill(11, 2), 3}, {"knife", hero_skill(11, 14), 5}, {"knife", stones::stronger_knife, 15},
    {"ms", hero_skill(9, 2), 1}, {"ms", hero_skill(9, 14), 1},
    {"ms_heal", hero_skill(8, 0), 2}, {"ms_heal", hero_skill(8, 6), 2},
    {"ms_heal1", hero_skill(8, 15), 5},
};
// clang-format on

}  // namespace

void bullet::describe(Schema<bullet>& schema) {
    schema.field("PrefsName", &bullet::PrefsName);
    schema.field("notdestroy", &bullet::notdestroy);
    schema.field("damage", &bullet::damage);
    schema.field("a", &bullet::a);
    schema.field("impactEffect", &bullet::impactEffect);
    schema.field("impactEffect2", &bullet::impactEffect2);
}

// For a listed kind this overwrites whatever damage the object was given; an unlisted one, such as
// the default "N", keeps its own, 50 unless set otherwise.
void bullet::start() {
    for (const auto& [kind, base] : base_damage) {
        if (kind == PrefsName) damage = base + earned(save(), extra_damage, kind);
    }
}

void bullet::on_trigger_enter(Collider& other) {
    if (strike(other.object()) && PrefsName == "arrow") {
        notdestroy = "n";
        end_with(impactEffect2);
    } else if (notdestroy == "t") {
        // With `a` at 0, the first contact makes it 1, the second turns "t" into "f", and the
        // third ends the shot. Enemies passed on the way are still hurt, as `strike` has run by
        // then.
        if (a < 1) {
            ++a;
        } else {
            notdestroy = "f";
        }
    } else if (notdestroy == "f" && (PrefsName == "laser" || PrefsName == "explo")) {
        // Beams and blasts are only switched off, and show no impact effect.
        object().deactivate();
    } else if (notdestroy == "f" && PrefsName != "laserar") {
        end_with(impactEffect);
    }
}

// One object may carry several of these parts, and each gets its call. The result tells only that
// a part was found, not that the hit did harm.
bool bullet::strike(const SceneObject& target) const {
    auto* enemy = target.get<Enemy>();
    auto* guard = target.get<enshield>();
    auto* prop = target.get<enemyobject>();
    if (guard) guard->BLhit();
    if (prop) prop->takedamage(damage);
    if (enemy) enemy->takedamageENBL(damage);
    return enemy || guard || prop;
}

void bullet::end_with(Template effect) {
    scene().spawn(effect, object().world_position(), object().world_rotation());
    object().destroy();
}

void mine::describe(Schema<mine>& schema) {
    schema.field("Mine_effect", &mine::Mine_effect);
}

// `spent_` lets only the first guard start the one-second countdown; a later one gets the effect
// and the stop without prolonging the mine's life.
void mine::on_trigger_enter(Collider& other) {
    SceneObject& guard = other.object();
    if (!guard.has_tag(tags::watcher)) return;
    scene().spawn(Mine_effect, object().world_position(), object().world_rotation());
    if (auto* patrol = guard.get<waypointwith_wait>()) patrol->minechange();
    if (auto* sight = guard.get<enemywatcher>()) sight->minechange1();
    // Until it is gone it still stops the next guard that comes.
    if (!std::exchange(spent_, true)) object().destroy_after(1);
}

// Only the sign is taken over: a width of 2 beside a player at -1 becomes -2. It is read once, so
// a later turn of the player changes nothing.
void FaceLikePlayer::start() {
    const SceneObject* player = scene().find_tagged(tags::player);
    if (player) object().scale.x = std::copysign(object().scale.x, player->scale.x);
}

}  // namespace razmgah
