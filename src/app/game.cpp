#include "app/game.hpp"

#include "platform/engine.hpp"
#include "shell/components.hpp"
#include "world/components.hpp"

namespace razmgah {

Registry game_registry() {
    Registry registry;
    register_platform(registry);
    register_shell(registry);
    register_world(registry);
    return registry;
}

}  // namespace razmgah
