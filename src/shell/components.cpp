#include "shell/components.hpp"

#include "platform/scene/registry.hpp"
#include "shell/first_run.hpp"
#include "shell/layers.hpp"
#include "shell/scene_change.hpp"

namespace razmgah {

void register_shell(Registry& registry) {
    for (const auto& [name, layer] : layers::by_name) registry.add_layer(name, layer);

    registry.add<firsttime>("firsttime");
    registry.add<SceneFader>("SceneFader");
    registry.add<LOADING>("LOADING");
    registry.add<levelloader>("levelloader");
    registry.add<mainmenu>("mainmenu");
}

}  // namespace razmgah
