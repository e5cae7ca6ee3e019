// What the reward screens list, offered to content as tables.
#pragma once

namespace razmgah {

class Registry;

void add_reward_tables(Registry& registry);

}  // namespace razmgah
