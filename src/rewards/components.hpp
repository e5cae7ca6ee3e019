// Makes the components and tables of the rewards known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_rewards(Registry& registry);

}  // namespace razmgah
