// Makes the components of the levels and modes known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_world(Registry& registry);

}  // namespace razmgah
