// Reads the note notation of docs/content/sound.md and plays it on an instrument.
#pragma once

#include "bake/sound_signal.hpp"
#include "platform/clock/random.hpp"
#include "platform/content/node.hpp"

namespace razmgah {

// The seconds that a recipe with `bars` lasts.
double piece_length(const Node& recipe);

// A layer with `play` and `notes`. In a recipe with `bars` it is repeated until it fills them.
Samples perform(const Node& layer, const Node& recipe, Random& random);

}  // namespace razmgah
