/*
 * Builds one Registry by passing it through the register function of each area in turn and returns
 * it by value; play() in main.cpp keeps that result as a const local, declared before the Engine
 * it is handed to.
 */
#include "app/game.hpp"

#include "camp/components.hpp"
#include "club/components.hpp"
#include "enemies/components.hpp"
#include "fighter/components.hpp"
#include "gear/components.hpp"
#include "heroes/components.hpp"
#include "platform/components.hpp"
#include "progression/components.hpp"
#include "quests/components.hpp"
#include "rewards/components.hpp"
#include "roster/components.hpp"
#include "shell/components.hpp"
#include "shell/online/components.hpp"
#include "story/components.hpp"
#include "survival/components.hpp"
#include "weapon_shop/components.hpp"
#include "weapon_shop/gun_components.hpp"
#include "world/components.hpp"

namespace razmgah {

// An area's components become nameable from content through its call here, so a new area needs
// both its include above and a line in this list.
Registry game_registry() {
    Registry registry;
    register_platform(registry);
    register_shell(registry);
    register_online(registry);
    register_heroes(registry);
    register_fighter(registry);
    register_gear(registry);
    register_story(registry);
    register_club(registry);
    register_weapon_shop(registry);
    register_gun_shop(registry);
    register_camp(registry);
    register_survival(registry);
    register_enemies(registry);
    register_roster(registry);
    register_quests(registry);
    register_rewards(registry);
    register_world(registry);
    register_progression(registry);
    return registry;
}

}  // namespace razmgah
