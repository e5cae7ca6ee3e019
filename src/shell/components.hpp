// Makes the shell's components, and the game's layers, known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_shell(Registry& registry);

}  // namespace razmgah
