// Offers the camera components to content files.
#pragma once

namespace razmgah {

class Registry;

void register_camera(Registry& registry);

}  // namespace razmgah
