// The drawing of the fighter's skill trees: each grows from its medallion on the right towards the left.
#pragma once

namespace razmgah {

class Registry;

// `fighter_skill_trees` has a row for each tree; `fighter_skill_nodes_N` one for each node slot of tree N, with its
// place, its branches and its page; `fighter_skill_bars_N` one for each bar that tree N lengthens.
void add_fighter_skill_tables(Registry& registry);

}  // namespace razmgah
