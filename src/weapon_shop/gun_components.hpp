// Makes the gun shop's components, and the scene's key setter with its weapon presets, known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_gun_shop(Registry& registry);

}  // namespace razmgah
