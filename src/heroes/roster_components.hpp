// Registers what prepares a hero for a fight: the roster, the magic stones, the perk cards and the skill powers.
#pragma once

namespace razmgah {

class Registry;

void register_roster(Registry& registry);

}  // namespace razmgah
