// Makes the components of the fighter's gear known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_gear(Registry& registry);

}  // namespace razmgah
