/*
 * Answers two physics questions for gameplay code: whether a collider belongs to the player, and
 * which colliders lie within a circle around a point.
 */
#include "shell/contacts.hpp"

#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

bool is_player(const Collider& collider) {
    if (collider.object().has_tag(tags::player)) return true;
    const Rigidbody* body = collider.body();
    // A collider may have no body, so the pointer is tested before the tag.
    return body && body->object().has_tag(tags::player);
}

std::vector<Collider*> within_reach(const SceneObject* point, float range, LayerMask mask) {
    if (!point) return {};
    return point->scene().engine().physics().overlap_circle(point->world_position(), range, mask);
}

}  // namespace razmgah
