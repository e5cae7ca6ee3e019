// The staging of boss fights.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Enemy;
class EnemyBase;
class ENEMYARROWMAN;
class Image;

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

// The boss's health on a wide bar of the screen, which stands in for the small bar over its head while it shows. The
// bar is full at the most health that the boss has had. Its object hides itself once the boss is dead.
class BossBar : public Component {
public:
    static void describe(Schema<BossBar>& schema);

    void on_enable() override;
    void on_disable() override;
    void update() override;

    Ref<Enemy> boss;
    Ref<Image> fill;
    Ref<SceneObject> small_bar;

private:
    float full_ = 0;  // the most health it has had: a perk may give it more than it starts with
};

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
