#include "fighter/components.hpp"

#include "fighter/effect_spawner.hpp"
#include "fighter/explosions.hpp"
#include "fighter/hold_moves.hpp"
#include "fighter/hud_links.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_fighter(Registry& registry) {
    registry.add<bullet>("bullet");
    registry.add<FaceLikePlayer>("FaceLikePlayer");
    registry.add<mine>("mine");
    registry.add<FRAGEXPLO>("FRAGEXPLO");
    registry.add<MISSLE>("MISSLE");
    registry.add<effectonland>("effectonland");
    registry.add<CLIMB>("CLIMB");
    registry.add<crouchcheck>("crouchcheck");
    registry.add<crouchcheckL>("crouchcheckL");
    registry.add<Drag>("Drag");
    registry.add<DragL>("DragL");
    registry.add<playerlinktocanvas>("playerlinktocanvas");
    registry.add<playerAimCanvas>("playerAimCanvas");
    registry.add<playerhead>("playerhead");
    registry.add<stopPL>("stopPL");
    registry.add<InteractionManager>("InteractionManager");
    registry.add<playermovement>("playermovement");
    registry.add<playercombat>("playercombat");
    registry.add<MeleeWeaponLook>("MeleeWeaponLook");
    registry.add<bloodeffect>("bloodeffect");
    registry.add<givehealth>("givehealth");
}

}  // namespace razmgah
