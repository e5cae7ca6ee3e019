// Makes the components of the player's level and skills known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_progression(Registry& registry);

}  // namespace razmgah
