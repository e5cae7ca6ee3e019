#include "world/components.hpp"

#include "platform/scene/registry.hpp"
#include "world/watchers.hpp"

namespace razmgah {

void register_world(Registry& registry) {
    registry.add<ifactive>("ifactive");
    registry.add<ifdeactive>("ifdeactive");
}

}  // namespace razmgah
