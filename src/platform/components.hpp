// Makes the platform's components known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_platform(Registry& registry);

}  // namespace razmgah
