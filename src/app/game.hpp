// Puts the areas of the game together.
#pragma once

#include "platform/scene/registry.hpp"

namespace razmgah {

// Every component, layer and table that content can name.
Registry game_registry();

}  // namespace razmgah
