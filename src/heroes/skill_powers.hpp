// What learned skills add to a hero's melee figures, health and speed.
#pragma once

#include <vector>

namespace razmgah {

struct SkillPower {
    enum class Figure { light_damage, heavy_damage, spear_damage, both_cooldowns, heavy_cooldown };

    int node;
    Figure figure;
    float amount;  // damage added, or seconds taken off
};

// None for a number that is no hero.
std::vector<SkillPower> skill_powers(int hero);

struct BodyPower {
    enum class Figure { health, regeneration_ceiling, speed };

    int node;
    Figure figure;
    int amount;  // added; but a ceiling replaces the one before
};

std::vector<BodyPower> body_powers(int hero);

}  // namespace razmgah
