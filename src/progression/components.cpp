#include "progression/components.hpp"

#include "platform/scene/registry.hpp"
#include "progression/player_level.hpp"

namespace razmgah {

void register_progression(Registry& registry) {
    registry.add<levelsystem>("levelsystem");
    registry.add<levelshow>("levelshow");
}

}  // namespace razmgah
