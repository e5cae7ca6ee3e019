/*
 * Adds the GearSelection component to the registry under the same name as its class.
 */
#include "gear/selection_registry.hpp"

#include "gear/gear_selection.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_gear_selection(Registry& registry) {
    registry.add<GearSelection>("GearSelection");
}

}  // namespace razmgah
