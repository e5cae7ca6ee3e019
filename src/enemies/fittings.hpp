// Small components that the enemy templates are fitted with.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

// Multiplies the health and the blows of the enemy on this object, before the enemy has started.
void strengthen(SceneObject& enemy, float health, float damage);

// Raises an enemy's health and damage by the world it stands in. It has to come before the enemy's other components.
class WorldStrength : public Component {
public:
    void start() override;
};

// Keeps a figure turned to the player, whichever way its parents are mirrored.
class FacingPlayer : public Component {
public:
    void late_update() override;
};

// Turns the picture of a bolt the way that the body above it flies.
class AlongFlight : public Component {
public:
    void late_update() override;
};

}  // namespace razmgah
