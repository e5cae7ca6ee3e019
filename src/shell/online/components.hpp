// Makes the components that talk to the server and to the ad network known to content files.
#pragma once

namespace razmgah {

class Registry;

void register_online(Registry& registry);

}  // namespace razmgah
