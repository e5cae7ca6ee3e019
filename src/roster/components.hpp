// Makes the components and tables of the roster, the magic stones and the perk cards known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_roster(Registry& registry);

}  // namespace razmgah
