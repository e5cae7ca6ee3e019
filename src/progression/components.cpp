/*
 * Ties each progression component's class to the name by which content refers to it, then adds two
 * sets of skill tables to the same registry. Renaming a string here breaks the content files that
 * use it.
 */
#include "progression/components.hpp"

#include "platform/scene/registry.hpp"
#include "progression/fighter_skill_layout.hpp"
#include "progression/hero_skill.hpp"
#include "progression/player_level.hpp"
#include "progression/skill_item.hpp"
#include "progression/skill_layout.hpp"
#include "progression/weapon_skill_shower.hpp"

namespace razmgah {

void register_progression(Registry& registry) {
    registry.add<levelsystem>("levelsystem");
    registry.add<levelshow>("levelshow");
    registry.add<Hero_Skill>("Hero_Skill");
    registry.add<SkillNodeLook>("SkillNodeLook");
    registry.add<SkillItem>("SkillItem");
    registry.add<Weapon_Skill_Shower>("Weapon_Skill_Shower");
    add_skill_tables(registry);
    add_fighter_skill_tables(registry);
}

}  // namespace razmgah
