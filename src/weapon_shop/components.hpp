// Makes the components of the weapon shop known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_weapon_shop(Registry& registry);

}  // namespace razmgah
