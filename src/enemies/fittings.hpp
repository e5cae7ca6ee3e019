// Small components that the enemy templates are fitted with.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Rig;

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

// Makes the capsule on its object as broad as the trunk of the figure, as it stands when it starts, and a margin
// more. On a layer that only the hero touches, it keeps the hero from walking into the figure.
class Bulk : public Component {
public:
    static void describe(Schema<Bulk>& schema);

    void start() override;

    Ref<Rig> figure;
    std::vector<std::string> trunk{"torso", "head", "body", "cap"};  // the slots of the skeletons that make it
    float margin = 0.18F;
};

// Turns the picture of a bolt the way that the body above it flies.
class AlongFlight : public Component {
public:
    void late_update() override;
};

}  // namespace razmgah
