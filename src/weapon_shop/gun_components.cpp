/*
 * Adds three components to the registry, the two gunsmith types and the key setter, under their
 * exact class names.
 */
#include "weapon_shop/gun_components.hpp"

#include "platform/scene/registry.hpp"
#include "weapon_shop/gun_selection.hpp"
#include "weapon_shop/gun_shop.hpp"
#include "weapon_shop/prefs_saver.hpp"

namespace razmgah {

void register_gun_shop(Registry& registry) {
    registry.add<gunsmithbuy>("gunsmithbuy");
    registry.add<gunsmithitem>("gunsmithitem");
    registry.add<PREFS_SAVER>("PREFS_SAVER");
}

}  // namespace razmgah
