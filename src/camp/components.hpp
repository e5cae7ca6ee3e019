// The camp: its buildings, decorations and materials.
#pragma once

namespace razmgah {

class Registry;

void register_camp(Registry& registry);

}  // namespace razmgah
