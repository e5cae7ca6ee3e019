/*
 * Adjusts an enemy's numbers, body and picture to where it stands and how it moves. Strength and
 * breadth are set once at the start, while facing and flight are corrected after every update.
 */
#include "enemies/fittings.hpp"

#include "enemies/bomber.hpp"
#include "enemies/enemy.hpp"
#include "enemies/melee_attack.hpp"
#include "platform/animation/rig.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr std::pair<IntKey, float> strength_by_world[] = {
    {keys::world_kills(2), 1.15F}, {keys::world_kills(3), 1.3F}, {keys::world_kills(4), 1.45F},
    {keys::world_kills(5), 1.6F},  {keys::world_kills(6), 1.8F}, {keys::end_world_kills, 2},
};

}  // namespace

void strengthen(SceneObject& enemy, float health, float damage) {
    auto* body = enemy.get<Enemy>();
    if (!body) return;
    const auto raise = [](float& value, float factor) { value = std::round(value * factor); };
    raise(body->starthealth, health);
    raise(body->starthealthSH, health);
    if (auto* hit_box = enemy.get<Enemytrap>()) raise(hit_box->attackdamage, damage);
    if (auto* bomb = enemy.get<BOMBERCODE>()) raise(bomb->attackdamage, damage);
}

void WorldStrength::start() {
    const auto* enemy = object().get<Enemy>();
    for (const auto& [world, strength] : strength_by_world) {
        if (enemy && enemy->world == world.name()) strengthen(object(), strength, strength);
    }
}

void Bulk::describe(Schema<Bulk>& schema) {
    schema.field("figure", &Bulk::figure);
    schema.field("trunk", &Bulk::trunk);
    schema.field("margin", &Bulk::margin);
}

void Bulk::start() {
    auto* capsule = object().get<CapsuleCollider>();
    const auto covered = figure && capsule ? figure->extent(trunk) : std::nullopt;
    if (!covered) return;
    // Read from right to left: pixels to units, figure to world, world to this object, whose own
    // space the capsule is measured in.
    const Affine to_own = object().world_transform().inverse() * figure->object().world_transform() * pixels_to_units;
    const Rect across = to_own.bounds(*covered);
    // The margin goes on both sides, so a trunk 1 wide gives 1.36 with a margin of 0.18. The
    // height stays as it was.
    capsule->size.x = across.size().x + 2 * margin;
    capsule->offset.x = across.center().x;
}

void FacingPlayer::late_update() {
    const SceneObject* player = scene().find_tagged(tags::player);
    if (!player) return;
    const bool looks_left = object().world_transform().x_axis.x < 0;
    if (looks_left != (player->world_position().x < object().world_position().x)) object().scale.x *= -1;
}

void AlongFlight::late_update() {
    const Rigidbody* body = Rigidbody::at_or_above(&object());
    // A body at rest has no direction, so the picture keeps its last one instead of snapping to
    // the right.
    if (body && body->velocity != Vec2{}) object().rotation = degrees(std::atan2(body->velocity.y, body->velocity.x));
}

}  // namespace razmgah
