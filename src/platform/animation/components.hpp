// Makes the animation components known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_animation(Registry& registry);

}  // namespace razmgah
