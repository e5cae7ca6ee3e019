/*
 * Registers the enemy components with the scene's registry, each under a string that matches its
 * type name. It holds no state and does no game work itself; it only joins those strings to the
 * classes that the included headers declare.
 */
#include "enemies/components.hpp"

#include "enemies/bestiary.hpp"
#include "enemies/bolts.hpp"
#include "enemies/bomber.hpp"
#include "enemies/bosses.hpp"
#include "enemies/enemy_shield.hpp"
#include "enemies/fittings.hpp"
#include "enemies/flight.hpp"
#include "enemies/footing.hpp"
#include "enemies/guards.hpp"
#include "enemies/melee_attack.hpp"
#include "enemies/melee_enemy.hpp"
#include "enemies/props.hpp"
#include "enemies/ranged_enemy.hpp"
#include "enemies/shooters.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

// A new component needs its header included above and a line here. Keep a string as it is even
// when its class is renamed, if scenes already refer to it, since the string is the name the
// registry is given.
void register_enemies(Registry& registry) {
    registry.add<EnemyBase>("EnemyBase");
    registry.add<ENEMYARROWMAN>("ENEMYARROWMAN");
    registry.add<Enemytrap>("Enemytrap");
    registry.add<enemycombat>("enemycombat");
    registry.add<enemycombatlvl>("enemycombatlvl");
    registry.add<PL_FINDER>("PL_FINDER");
    registry.add<projectile>("projectile");
    registry.add<arrowshot>("arrowshot");
    registry.add<enemyfire>("enemyfire");
    registry.add<enemyfirestay>("enemyfirestay");
    registry.add<enemySPatackSND>("enemySPatackSND");
    registry.add<BOMBERCODE>("BOMBERCODE");
    registry.add<ENEMY_INFO>("ENEMY_INFO");
    registry.add<enemyobject>("enemyobject");
    registry.add<enshield>("enshield");
    registry.add<enemywatcher>("enemywatcher");
    registry.add<UnseenMark>("UnseenMark");
    registry.add<enemyAI>("enemyAI");
    // These two names are aliases for one template with different boss types, so each needs its
    // own entry. Their code comes from the explicit instantiations in bosses.cpp, and another boss
    // type would need one there as well.
    registry.add<bossevent>("bossevent");
    registry.add<RangedBossEvent>("RangedBossEvent");
    registry.add<BossBar>("BossBar");
    registry.add<BossBaseChoice>("BossBaseChoice");
    registry.add<bossrespawn>("bossrespawn");
    registry.add<BreakingShield>("BreakingShield");
    registry.add<Footing>("Footing");
    registry.add<WorldStrength>("WorldStrength");
    registry.add<FacingPlayer>("FacingPlayer");
    registry.add<Bulk>("Bulk");
    registry.add<AlongFlight>("AlongFlight");
}

}  // namespace razmgah
