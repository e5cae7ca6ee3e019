// Makes the components of the survival run known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_survival(Registry& registry);

}  // namespace razmgah
