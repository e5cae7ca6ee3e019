/*
 * Binds the fight club's manager, its opponent and choice_counter to the text names the registry
 * knows them by.
 */
#include "club/components.hpp"

#include "club/fight_club.hpp"
#include "club/stake.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_club(Registry& registry) {
    registry.add<fightclub_manager>("fightclub_manager");
    registry.add<enemy_fightclub>("enemy_fightclub");
    registry.add<choice_counter>("choice_counter");
}

}  // namespace razmgah
