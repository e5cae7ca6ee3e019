// The fighter's melee side: for now its rage bonus, its one-time low-health bonus and the shield's break. The swings
// themselves come with the weapon classes.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class Animator;
class AudioSource;

class playercombat : public Component {
public:
    static void describe(Schema<playercombat>& schema);

    void start() override;

    void RAGEON();
    void RAGEOF();
    void MAGICPOWERONLOWHP();  // once in the component's life, the swing in progress deals 10 more
    void ShieldBroke();        // hides the shield display and shows the break

    int b = 0;  // 1 once MAGICPOWERONLOWHP has been used
    int lightdmg = 0, heavydmg = 0, kickdamage = 0;
    int attackdamage = 0;     // of the swing in progress
    float attackrate = 1.9F;  // light swings a second
    float attackrateheavy = 1.1F;
    float attackrange = 0.5F, kickrange = 3.25F;
    std::string enobsnd = "f";  // "t": a blow on a prop rings on `hitmetal`
    Ref<AudioSource> hitmetal, RAGESND;
    Ref<Animator> attack;
    Ref<SceneObject> rage;    // the rage meter, found by its tag
    Ref<SceneObject> shield;  // the shield display, found by its tag
    Ref<SceneObject> shieldbrokeeffect;

private:
    void add_rage(int sign);
};

}  // namespace razmgah
