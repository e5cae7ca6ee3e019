// Makes the components of the fighter's face, its customisation tabs and its skins known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_faces(Registry& registry);

}  // namespace razmgah
