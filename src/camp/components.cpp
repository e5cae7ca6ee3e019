/*
 * Binds the camp's component classes to the names by which the registry knows them. Each name is
 * passed as text of its own, so renaming a class leaves the registered name as it was. CAMPMANAGER
 * and camp_challenge_counter are also looked up in the scene by type from other camp code.
 */
#include "camp/components.hpp"

#include "camp/buildings.hpp"
#include "camp/camp_manager.hpp"
#include "camp/camp_sign.hpp"
#include "camp/challenge_kills.hpp"
#include "camp/decorations.hpp"
#include "camp/materials.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_camp(Registry& registry) {
    registry.add<blacksmith_camp>("blacksmith_camp");
    registry.add<tailor_camp>("tailor_camp");
    registry.add<hunter_camp>("hunter_camp");
    registry.add<magic_camp>("magic_camp");
    registry.add<mainhall_camp>("mainhall_camp");
    registry.add<CAMPMANAGER>("CAMPMANAGER");
    registry.add<campcosmeticshop>("campcosmeticshop");
    registry.add<campcosmeticshower>("campcosmeticshower");
    registry.add<RESOURCESHOP>("RESOURCESHOP");
    registry.add<BaseMaterials>("BaseMaterials");
    registry.add<MaterialManager>("MaterialManager");
    registry.add<camp_challenge_counter>("camp_challenge_counter");
    registry.add<camp_sign>("camp_sign");
}

}  // namespace razmgah
