// Counts toward the daily challenges, and pays for them.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// It survives scene loads; all its state is in the save.
class Challenge : public Component {
public:
    static void describe(Schema<Challenge>& schema);

    void start() override { object().survive_scene_loads(); }

    // After an enemy's death. The first one after a draw only takes the slots' baselines.
    void CHALLENGECOUNT();

private:
    void count(int slot);
    void Coinsmall();
    void Coinmed();
    void pay(int coins);
};

}  // namespace razmgah
