#include "fighter/components.hpp"

#include "fighter/effect_spawner.hpp"
#include "fighter/explosions.hpp"
#include "fighter/projectile.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_fighter(Registry& registry) {
    registry.add<bullet>("bullet");
    registry.add<FaceLikePlayer>("FaceLikePlayer");
    registry.add<FRAGEXPLO>("FRAGEXPLO");
    registry.add<MISSLE>("MISSLE");
    registry.add<effectonland>("effectonland");
}

}  // namespace razmgah
