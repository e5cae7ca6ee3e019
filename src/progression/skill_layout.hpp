// One drawing for all skill trees: it grows from the hero's portrait on the right towards the left.
#pragma once

namespace razmgah {

class Registry;

// `skill_nodes_0` and so on have a row for each node of that hero: its place, its branch and its description.
void add_skill_tables(Registry& registry);

}  // namespace razmgah
