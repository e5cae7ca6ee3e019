/*
 * Registers three gear components under the names content files give them, then passes the same
 * registry on to the looks and the faces for theirs.
 */
#include "gear/components.hpp"

#include "gear/colour_buttons.hpp"
#include "gear/faces_registry.hpp"
#include "gear/gear_shop.hpp"
#include "gear/looks_registry.hpp"
#include "gear/weight_rule.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_gear(Registry& registry) {
    registry.add<Armor_Vazn>("Armor_Vazn");
    registry.add<CH_CUSTOM_ARMOR_SET>("CH_CUSTOM_ARMOR_SET");
    registry.add<color_custom>("color_custom");
    register_looks(registry);
    register_faces(registry);
}

}  // namespace razmgah
