/*
 * Registers the camera, the particle emitter and the sprite renderer under the names by which
 * content files ask for them.
 */
#include "platform/drawing/components.hpp"

#include "platform/drawing/camera.hpp"
#include "platform/drawing/particle_emitter.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_drawing(Registry& registry) {
    registry.add<Camera>("Camera");
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace razmgah
