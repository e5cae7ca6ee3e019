// Makes the fighter's look known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_looks(Registry& registry);

}  // namespace razmgah
