// The save keys of the heroes' game. Code that needs one topic includes just that file; the custom fighter's keys
// are in keys/fighter.hpp, camp.hpp, gear.hpp and weapons.hpp. Players' saves hold these names: never respell one.
#pragma once

#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/quests.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
