// Makes the components of the fight club known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_club(Registry& registry);

}  // namespace razmgah
