// Bakes the recipes of content/sounds/GROUP.yaml to sounds/GROUP/NAME.wav.
#pragma once

#include <string>

namespace razmgah {

// Makes only the sounds whose recipes changed, and removes those whose recipes are gone.
void bake_sounds(const std::string& recipe_folder, const std::string& output_folder);

}  // namespace razmgah
