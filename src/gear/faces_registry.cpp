/*
 * Registers six component classes with the scene registry, each under a string spelled exactly
 * like its class, which is the name that content must use.
 */
#include "gear/faces_registry.hpp"

#include "gear/custom_tabs.hpp"
#include "gear/face_shop.hpp"
#include "gear/skins.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_faces(Registry& registry) {
    registry.add<CH_CUSTOM_SET>("CH_CUSTOM_SET");
    registry.add<CH_CUSTOM>("CH_CUSTOM");
    registry.add<skinshow>("skinshow");
    registry.add<skinpicshow>("skinpicshow");
    registry.add<questmanskinshow>("questmanskinshow");
    registry.add<questmanplshow>("questmanplshow");
}

}  // namespace razmgah
