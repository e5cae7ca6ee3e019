#include "world/components.hpp"

#include "platform/scene/registry.hpp"
#include "world/checkpoints.hpp"
#include "world/level_manager.hpp"
#include "world/watchers.hpp"

namespace razmgah {

void register_world(Registry& registry) {
    registry.add<CHECKPOINTMNG>("CHECKPOINTMNG");
    registry.add<checkpoint>("checkpoint");
    registry.add<playerpose>("playerpose");
    registry.add<newmode_mng>("newmode_mng");
    registry.add<newmode_event>("newmode_event");
    registry.add<MUSIC_ON>("MUSIC_ON");
    registry.add<getpoint>("getpoint");
    registry.add<ifactive>("ifactive");
    registry.add<ifdeactive>("ifdeactive");
}

}  // namespace razmgah
