/*
 * The names by which content files ask for the fighter's components are bound here to their
 * classes, in a single pass over the registry. It covers movement, combat, projectiles,
 * explosions, effects and the weapon displays.
 */
#include "fighter/components.hpp"

#include "fighter/effect_spawner.hpp"
#include "fighter/explosions.hpp"
#include "fighter/gun_hud.hpp"
#include "fighter/hold_moves.hpp"
#include "fighter/hud_links.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "fighter/shield_arrows.hpp"
#include "fighter/sound_swap.hpp"
#include "fighter/weapon_display.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

// The strings are what content refers to, so a class can be renamed freely but its string has to
// stay as it is, unusual spelling included, as in "MISSLE". A new component needs its header above
// and a line here. Shared bases such as `Blast` are left out, since only the classes built on them
// are placed in scenes by name.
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
    registry.add<bloodeffect>("bloodeffect");
    registry.add<givehealth>("givehealth");
    registry.add<ammoout>("ammoout");
    registry.add<guntypeshow>("guntypeshow");
    registry.add<FRAGSHOW>("FRAGSHOW");
    registry.add<GunLoad>("GunLoad");
    registry.add<GunRespawn>("GunRespawn");
    registry.add<GunAN>("GunAN");
    registry.add<weaponoff>("weaponoff");
    registry.add<WEAPONSHOW_CANVAS>("WEAPONSHOW_CANVAS");
    registry.add<weaponshow_ingame>("weaponshow_ingame");
    registry.add<effect_weapon>("effect_weapon");
    registry.add<laserdmg>("laserdmg");
    registry.add<ArrowOnShield>("ArrowOnShield");
    registry.add<CLIPCHANGE>("CLIPCHANGE");
}

}  // namespace razmgah
