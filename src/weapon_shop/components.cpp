/*
 * Adds the weapon shop's four components to the registry under strings equal to their class names,
 * the spelling that content files have to use.
 */
#include "weapon_shop/components.hpp"

#include "platform/scene/registry.hpp"
#include "weapon_shop/weapon_preview.hpp"
#include "weapon_shop/weapon_shop.hpp"
#include "weapon_shop/weapon_stats.hpp"

namespace razmgah {

void register_weapon_shop(Registry& registry) {
    registry.add<Weapon_Custom>("Weapon_Custom");
    registry.add<weaponshoweronstore>("weaponshoweronstore");
    registry.add<weapon_power_shower>("weapon_power_shower");
    registry.add<weapon2_power_shower>("weapon2_power_shower");
}

}  // namespace razmgah
