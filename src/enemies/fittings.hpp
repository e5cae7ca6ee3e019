// Small components that the enemy templates are fitted with.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

// Raises an enemy's health and damage by the world it stands in. It has to come before the enemy's other components.
class WorldStrength : public Component {
public:
    void start() override;
};

// Undoes the mirroring of the parents, so that a bar always empties the same way.
class Unmirrored : public Component {
public:
    static void describe(Schema<Unmirrored>& schema);

    void late_update() override;

    bool towards_player = false;  // instead of to the right
};

// Turns the picture of a bolt the way that the body above it flies.
class AlongFlight : public Component {
public:
    void late_update() override;
};

}  // namespace razmgah
