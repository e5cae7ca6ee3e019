#include "quests/components.hpp"

#include "platform/scene/registry.hpp"
#include "quests/challenge.hpp"
#include "quests/quest_track.hpp"

namespace razmgah {

void register_quests(Registry& registry) {
    registry.add<Quest_track>("Quest_track");
    registry.add<Challenge>("Challenge");
}

}  // namespace razmgah
