// What the roster says about each hero, offered to content as tables.
#pragma once

namespace razmgah {

class Registry;

// `heroes` has a row for each hero; `hero_abilities_0` and so on have one for each of that hero's abilities.
void add_roster_tables(Registry& registry);

}  // namespace razmgah
