/*
 * Adds four survival components to the registry, each under a string equal to its class name;
 * content files depend on that exact spelling.
 */
#include "survival/components.hpp"

#include "platform/scene/registry.hpp"
#include "survival/horde_shop.hpp"
#include "survival/npc_progress.hpp"
#include "survival/npc_signs.hpp"

namespace razmgah {

void register_survival(Registry& registry) {
    registry.add<SIGN_NEWMODE>("SIGN_NEWMODE");
    registry.add<dial_newmode_shower>("dial_newmode_shower");
    registry.add<newmode_npc_mng>("newmode_npc_mng");
    registry.add<HordeManager>("HordeManager");
}

}  // namespace razmgah
