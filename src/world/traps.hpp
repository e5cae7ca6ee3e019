// The traps of the fighter's levels: a thing that falls and breaks, and a fixed spike that strikes when trodden on.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// Breaks on the first thing it lands on; on the fighter it also hurts everything of the fighter's in its circle.
class enemytrapdes : public Component {
public:
    static void describe(Schema<enemytrapdes>& schema);

    void on_collision_enter(Collider& other) override;

    void Attack();

    Ref<SceneObject> attackpoint;
    float attackrange = 0.5F;
    LayerMask enemylayers;
    int attackdamage = 0;
    Ref<SceneObject> effect;   // the break: a child shown, or a copy made where it broke
    Template effect_copy;      // what the copy is made of
    std::string missle = "f";  // anything but "f": only the copy, which does the hurting itself
    WiredEvent ondes;          // fired at every contact

private:
    void shatter();
    bool broken_ = false;
};

// Strikes its circle `sec` after anything touches it, and is armed again `sec` after the strike.
class enemytrap_sabet : public Component {
public:
    static void describe(Schema<enemytrap_sabet>& schema);

    void on_collision_enter(Collider& /*other*/) override { arm(); }
    void on_collision_stay(Collider& /*other*/) override { arm(); }
    void on_trigger_enter(Collider& /*other*/) override { arm(); }
    void on_trigger_stay(Collider& /*other*/) override { arm(); }

    void ATTAKFORTRAP();  // strikes at once, from an animation

    float sec = 0.5F;
    float attackrange = 0.5F;
    float attackdamage = 0;
    Ref<SceneObject> attackpoint;
    LayerMask enemylayers;
    std::string attacktime = "f";  // "f" while armed
    WiredEvent onstrike;           // at every strike, whoever is in the circle: the trap's sound and look

private:
    void arm();
    TimedRoutine Attack();
    TimedRoutine attackreset();
};

}  // namespace razmgah
