// Turns one recipe of content/sounds/ into finished samples.
#pragma once

#include "bake/sound_signal.hpp"
#include "platform/content/node.hpp"

namespace razmgah {

// The recipe with what it takes over by `like` from another in its file.
Node complete_recipe(const Node& recipe, const Node& file);

// One recipe always gives the same samples.
Samples render_recipe(const Node& recipe);

}  // namespace razmgah
