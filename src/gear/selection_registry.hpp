// Makes the gear page's selection lists known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_gear_selection(Registry& registry);

}  // namespace razmgah
