// What strengthens the hero a second into a level: the skills learned, and the perk card picked.
#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace razmgah {

// Adds each learned melee bonus once per scene, however often it is asked.
class Power : public Component {
public:
    static void describe(Schema<Power>& schema);

    void start() override;

    void ALLStart();
    // For when a node may have been bought during the level.
    void setafterskill();

    int heroclass = 0;
    Ref<SceneObject> player;
    std::array<int, 26> guards{};  // one for each of the hero's bonuses: 1 until it is added, then 2

private:
    void add_learned_bonuses();
};

// Applies the hero's side of the perk card, once per scene.
class Perk_power : public Component {
public:
    static void describe(Schema<Perk_power>& schema);

    void start() override;

    void START_ALL();

    Ref<SceneObject> player;
    int a = 1;  // 1 until a perk has been applied

private:
    void apply_perk();
};

}  // namespace razmgah
