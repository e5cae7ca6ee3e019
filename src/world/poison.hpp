// The poison cloud of vents and of wrongly chosen pots.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

// Hurts the heroes in its circle at once, and then at a steady beat for as long as it exists.
class poisondmg : public Component {
public:
    static void describe(Schema<poisondmg>& schema);

    void start() override;

    void Attack();
    // Starts one more beat beside those that run.
    void UpdatePois() { PosionGas(); }

    LayerMask playerlayers;
    Ref<SceneObject> attackpoint;
    float poisontickrate = 1;  // seconds between ticks
    float attackrange = 0.5F;
    float attackdamage = 0;

private:
    TimedRoutine PosionGas();
};

}  // namespace razmgah
