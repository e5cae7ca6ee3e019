// Makes the components and tables of quests and challenges known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_quests(Registry& registry);

}  // namespace razmgah
