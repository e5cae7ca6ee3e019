#include "fighter/components.hpp"

#include "fighter/effect_spawner.hpp"
#include "fighter/explosions.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_fighter(Registry& registry) {
    registry.add<bullet>("bullet");
    registry.add<FaceLikePlayer>("FaceLikePlayer");
    registry.add<FRAGEXPLO>("FRAGEXPLO");
    registry.add<MISSLE>("MISSLE");
    registry.add<effectonland>("effectonland");
    registry.add<playermovement>("playermovement");
    registry.add<playercombat>("playercombat");
    registry.add<bloodeffect>("bloodeffect");
    registry.add<givehealth>("givehealth");
}

}  // namespace razmgah
