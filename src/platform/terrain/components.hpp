// Offers the terrain components to content files.
#pragma once

namespace razmgah {

class Registry;

void register_terrain(Registry& registry);

}  // namespace razmgah
