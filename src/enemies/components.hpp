// Makes the enemies' components known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_enemies(Registry& registry);

}  // namespace razmgah
