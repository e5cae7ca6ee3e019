#include "progression/components.hpp"

#include "platform/scene/registry.hpp"
#include "progression/hero_skill.hpp"
#include "progression/player_level.hpp"
#include "progression/skill_layout.hpp"

namespace razmgah {

void register_progression(Registry& registry) {
    registry.add<levelsystem>("levelsystem");
    registry.add<levelshow>("levelshow");
    registry.add<Hero_Skill>("Hero_Skill");
    registry.add<SkillNodeLook>("SkillNodeLook");
    add_skill_tables(registry);
}

}  // namespace razmgah
