/*
 * Registers the roster's tables and then twelve component classes, each under a string that equals
 * its class name.
 */
#include "roster/components.hpp"

#include "platform/scene/registry.hpp"
#include "roster/character_switch.hpp"
#include "roster/hero_displays.hpp"
#include "roster/magic_stones.hpp"
#include "roster/perk_deck.hpp"
#include "roster/roster.hpp"
#include "roster/roster_tables.hpp"

namespace razmgah {

void register_roster(Registry& registry) {
    add_roster_tables(registry);

    // The string is given apart from the class, so after renaming a class in C++ the old string
    // can stay for the content that uses it.
    registry.add<HERO_BUY_EQUIP>("HERO_BUY_EQUIP");
    registry.add<HERO_SELECT>("HERO_SELECT");
    registry.add<UnlockProgress>("UnlockProgress");
    registry.add<HERO_CMP>("HERO_CMP");
    registry.add<playershow>("playershow");
    registry.add<UI_HERO>("UI_HERO");
    registry.add<color_ON_PLAYER>("color_ON_PLAYER");
    registry.add<FollowSelectedHero>("FollowSelectedHero");
    registry.add<OnClick>("OnClick");
    registry.add<CHSelect>("CHSelect");
    registry.add<magicstone>("magicstone");
    registry.add<Perk_Deck>("Perk_Deck");
}

}  // namespace razmgah
