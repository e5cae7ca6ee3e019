// The staging of boss fights.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class EnemyBase;
class ENEMYARROWMAN;

// Fires once, a while after its boss's health has first run low, and removes itself.
template <class Boss>
class LowHealthEvent : public Component {
public:
    static void describe(Schema<LowHealthEvent>& schema);

    void update() override;

    Ref<Boss> enemyeventonlowhp;
    float sec = 4;
    WiredEvent thishappend;
};

using bossevent = LowHealthEvent<EnemyBase>;
using RangedBossEvent = LowHealthEvent<ENEMYARROWMAN>;

// The two buttons that choose a boss.
class BossBaseChoice : public Component {
public:
    static void describe(Schema<BossBaseChoice>& schema);

    void Gunner();
    void SwordsMan();
};

// Shows the chosen boss and hides the other.
class bossrespawn : public Component {
public:
    static void describe(Schema<bossrespawn>& schema);

    void start() override;

    Ref<SceneObject> firstboss;   // the gunner
    Ref<SceneObject> secondboss;  // the swordsman
};

}  // namespace razmgah
