// Makes the components of the fighter and its weapons known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_fighter(Registry& registry);

}  // namespace razmgah
