#include "shell/contacts.hpp"

#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

std::vector<Collider*> within_reach(const SceneObject* point, float range, LayerMask mask) {
    if (!point) return {};
    return point->scene().engine().physics().overlap_circle(point->world_position(), range, mask);
}

}  // namespace razmgah
