/*
 * Adds custom_head to the registry under the same name as its class.
 */
#include "gear/looks_registry.hpp"

#include "gear/look_applier.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_looks(Registry& registry) {
    registry.add<custom_head>("custom_head");
}

}  // namespace razmgah
