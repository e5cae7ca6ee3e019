// The blast of an exploding enemy, or an explosion on its own.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

struct StruckPlayer;

class BOMBERCODE : public Component {
public:
    static void describe(Schema<BOMBERCODE>& schema);

    void start() override;

    // Lights a fuse; the first one to burn down sets off the blast.
    void attackstart();
    void Attack();

    bool onlyexplo = false;  // no enemy: it explodes as soon as it is made
    float igniteTime = 0;
    Ref<SceneObject> attackpoint;
    float attackrange = 0;
    float attackdamage = 0;
    LayerMask pllayers, enemylayers, enemyarrowlayers;  // the player's, the melee enemies' and the ranged enemies'
    float en = 0;  // the two facings of the shield test; at 0 a shield always holds
    float plx = 0;
    float sec = 0.32F;    // for which the latch stays shut
    int c = 0;            // hit latch: the player is hurt only at 0
    Ref<SceneObject> pl;  // the player
    Template deadeffect;
    Ref<SceneObject> snd;   // shown while the fuse burns
    Ref<SceneObject> ROOT;  // the enemy's figure

private:
    bool reaches_player() const;
    void hurt_player(const StruckPlayer& victim);
    void remove_bomber();
};

}  // namespace razmgah
