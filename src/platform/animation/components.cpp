/*
 * Pairs the Animator and Rig types with the names the registry is to know them by.
 */
#include "platform/animation/components.hpp"

#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_animation(Registry& registry) {
    registry.add<Animator>("Animator");
    registry.add<Rig>("Rig");
}

}  // namespace razmgah
