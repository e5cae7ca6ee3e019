/*
 * Adds three component types to the registry it is given, each under its class name.
 */
#include "platform/camera/components.hpp"

#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_camera(Registry& registry) {
    registry.add<VirtualCamera>("VirtualCamera");
    registry.add<Framing>("Framing");
    registry.add<CameraBrain>("CameraBrain");
}

}  // namespace razmgah
