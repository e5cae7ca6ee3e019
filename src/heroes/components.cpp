/*
 * Enters the component types in the registry one by one, each under a string equal to its class
 * name.
 */
#include "heroes/components.hpp"

#include "heroes/buttons.hpp"
#include "heroes/cameras.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/ground_mover.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/play_time.hpp"
#include "heroes/powers.hpp"
#include "heroes/rage_meter.hpp"
#include "heroes/selection.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

// Content refers to a component by the string, so renaming a class must leave its string as it is,
// or existing content no longer finds it. A new component needs a line here too. Cooldown has
// none, because it serves as a base for others and is not placed on objects itself.
void register_heroes(Registry& registry) {
    registry.add<ByHero>("ByHero");
    registry.add<CharacterController2D>("CharacterController2D");
    registry.add<Hero_Movement>("Hero_Movement");
    registry.add<Hero_Combat>("Hero_Combat");
    registry.add<HoldClick>("HoldClick");
    registry.add<dash>("dash");
    registry.add<shield>("shield");
    registry.add<CountBadge>("CountBadge");
    registry.add<timecounter>("timecounter");
    registry.add<cooldown_attack>("cooldown_attack");
    registry.add<buttondisabler>("buttondisabler");
    registry.add<ammocount>("ammocount");
    registry.add<fillwait>("fillwait");
    registry.add<RAGECOUNTER>("RAGECOUNTER");
    registry.add<COUNTDOWN_TIMER>("COUNTDOWN_TIMER");
    registry.add<Perk_power>("Perk_power");
    registry.add<Power>("Power");
    registry.add<camerascript>("camerascript");
    registry.add<cam_priority>("cam_priority");
}

}  // namespace razmgah
