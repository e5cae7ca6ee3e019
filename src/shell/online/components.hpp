// The components that talk to the game's server and to the ad network.
#pragma once

namespace razmgah {

class Registry;

void register_online(Registry& registry);

}  // namespace razmgah
