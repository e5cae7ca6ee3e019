// Offers the drawing components to content files.
#pragma once

namespace razmgah {

class Registry;

void register_drawing(Registry& registry);

}  // namespace razmgah
