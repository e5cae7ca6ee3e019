// Offers the enemies' components to the content files.
#pragma once

namespace razmgah {

class Registry;

void register_enemies(Registry& registry);

}  // namespace razmgah
