/*
 * Enters the components of levels and modes in a registry, each under the string that content
 * files use for it. One function does this in a single pass and keeps no state; the level map's
 * tables come in through a function of their own. Each string repeats its class name letter for
 * letter, odd spellings included.
 */
#include "world/components.hpp"

#include "platform/scene/registry.hpp"
#include "world/backdrop.hpp"
#include "world/checkpoints.hpp"
#include "world/contact_events.hpp"
#include "world/gates.hpp"
#include "world/hidden_items.hpp"
#include "world/level_manager.hpp"
#include "world/level_map.hpp"
#include "world/movers.hpp"
#include "world/patrols.hpp"
#include "world/poison.hpp"
#include "world/puzzles.hpp"
#include "world/safe_footing.hpp"
#include "world/scripted_scenes.hpp"
#include "world/signs.hpp"
#include "world/springboards.hpp"
#include "world/statistics_page.hpp"
#include "world/taunts.hpp"
#include "world/time_stop.hpp"
#include "world/timers.hpp"
#include "world/traps.hpp"
#include "world/watchers.hpp"
#include "world/waves.hpp"

namespace razmgah {

// Content depends on the strings, not on the C++ names: a class can be renamed if its string
// stays, but a changed string cuts off the content that uses it. A new component needs its header
// above and a line here, or content cannot name it.
void register_world(Registry& registry) {
    // The checkpoint and playerpose components find their CHECKPOINTMNG in the running scene, not
    // through the registry, so the order of these lines does not matter to them.
    registry.add<CHECKPOINTMNG>("CHECKPOINTMNG");
    registry.add<checkpoint>("checkpoint");
    registry.add<playerpose>("playerpose");
    registry.add<newmode_mng>("newmode_mng");
    registry.add<newmode_event>("newmode_event");
    registry.add<MUSIC_ON>("MUSIC_ON");
    registry.add<getpoint>("getpoint");
    registry.add<statistics>("statistics");
    registry.add<ifactive>("ifactive");
    registry.add<ifdeactive>("ifdeactive");
    registry.add<ondeath>("ondeath");

    // The bases DelayedEvent and CharacterEvent have no line of their own, because content uses
    // the final classes. This one and oncollisenevent take their field descriptions from
    // CharacterEvent.
    registry.add<collisionDoEvent>("collisionDoEvent");
    registry.add<oncollisenevent>("oncollisenevent");
    registry.add<holdcollisionevent>("holdcollisionevent");
    registry.add<pickupevent>("pickupevent");
    registry.add<oncolstay>("oncolstay");
    registry.add<collision>("collision");
    registry.add<ENV_DESTROYER>("ENV_DESTROYER");
    registry.add<teleport_on_climb>("teleport_on_climb");
    registry.add<collisionhide>("collisionhide");

    registry.add<disableOnPressure>("disableOnPressure");
    registry.add<DoEvent>("DoEvent");
    registry.add<adad>("adad");
    registry.add<Ondestroy>("Ondestroy");
    registry.add<disable>("disable");
    registry.add<disablelist>("disablelist");
    registry.add<destroys>("destroys");
    registry.add<detach>("detach");
    registry.add<Z_CHECK>("Z_CHECK");

    registry.add<sign>("sign");
    registry.add<finishersign>("finishersign");
    registry.add<carrysign>("carrysign");
    registry.add<cantmoveobj>("cantmoveobj");
    registry.add<mudshower>("mudshower");

    registry.add<platform>("platform");
    registry.add<platform_oneway>("platform_oneway");
    registry.add<hold_door>("hold_door");
    registry.add<animator_trigger_this>("animator_trigger_this");
    registry.add<elevator_mng>("elevator_mng");
    registry.add<littlemove>("littlemove");
    registry.add<waypointwalk>("waypointwalk");
    registry.add<waypointwith_wait>("waypointwith_wait");

    registry.add<PARALLEX>("PARALLEX");
    registry.add<ScreenHeight>("ScreenHeight");
    registry.add<MoveBackground>("MoveBackground");
    registry.add<randomback>("randomback");
    registry.add<ROTTOPL>("ROTTOPL");
    registry.add<textrotation>("textrotation");
    // An empty mark without fields or behaviour; its line is what lets content put it on an
    // object.
    registry.add<flip>("flip");
    registry.add<vcamswitcher>("vcamswitcher");

    // After a purchase key_manager refreshes world_manager if the scene has one, so content may
    // use either alone.
    registry.add<key_manager>("key_manager");
    registry.add<world_manager>("world_manager");
    registry.add<world_score>("world_score");
    registry.add<levelmanager>("levelmanager");
    registry.add<continue_level>("continue_level");
    registry.add<NewLevelBuy>("NewLevelBuy");
    registry.add<Difficulty>("Difficulty");
    registry.add<biomanager>("biomanager");
    // A map component that is missing from this list may be registered in there.
    add_level_map_tables(registry);
    registry.add<WAVEMANAGER>("WAVEMANAGER");
    registry.add<destroywave>("destroywave");
    registry.add<WaveRise>("WaveRise");
    registry.add<WAVEONDEATH>("WAVEONDEATH");
    registry.add<survivalhighscore>("survivalhighscore");
    registry.add<EvilGuise>("EvilGuise");

    registry.add<puzzle_manager>("puzzle_manager");
    registry.add<onenterchangepos>("onenterchangepos");
    registry.add<lettermanager>("lettermanager");
    registry.add<poisondmg>("poisondmg");
    registry.add<enemytrapdes>("enemytrapdes");
    registry.add<enemytrap_sabet>("enemytrap_sabet");
    registry.add<pickupItem>("pickupItem");
    registry.add<INVENTORY>("INVENTORY");
    registry.add<DIAL_MNG>("DIAL_MNG");
    registry.add<TimeStop>("TimeStop");

    registry.add<SafeFooting>("SafeFooting");
    // Springboard and Updraft act for as long as something stays in their trigger, unlike the
    // contact components that act on entry.
    registry.add<Springboard>("Springboard");
    registry.add<Updraft>("Updraft");
}

}  // namespace razmgah
