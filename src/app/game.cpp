#include "app/game.hpp"

#include "platform/engine.hpp"
#include "shell/layers.hpp"

namespace razmgah {

Registry game_registry() {
    Registry registry;
    register_platform(registry);
    for (const auto& [name, layer] : layers::by_name) registry.add_layer(name, layer);
    return registry;
}

}  // namespace razmgah
