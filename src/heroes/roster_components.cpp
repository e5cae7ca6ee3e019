/*
 * Enters the roster's components in the registry, each under a fixed name, after add_roster_tables
 * has had its turn with the same registry.
 */
#include "heroes/roster_components.hpp"

#include "heroes/character_switch.hpp"
#include "heroes/magic_stones.hpp"
#include "heroes/perk_deck.hpp"
#include "heroes/powers.hpp"
#include "heroes/roster.hpp"
#include "heroes/roster_tables.hpp"
#include "heroes/selected_hero.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_roster(Registry& registry) {
    add_roster_tables(registry);

    // The string is independent of the C++ name: renaming a class leaves its registered name
    // unchanged, and whatever looks it up by name depends on the string.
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
    registry.add<Perk_power>("Perk_power");
    registry.add<Power>("Power");
}

}  // namespace razmgah
