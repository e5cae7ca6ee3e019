// Makes the heroes' components known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_heroes(Registry& registry);

}  // namespace razmgah
