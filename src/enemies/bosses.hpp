// The staging of boss fights.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Enemy;

// Fires once, a while after its boss's health has first run low, and removes itself.
class bossevent : public Component {
public:
    static void describe(Schema<bossevent>& schema);

    void update() override;

    Ref<Enemy> enemyeventonlowhp;
    float sec = 4;
    WiredEvent thishappend;

private:
    TimedRoutine LateCall();

    bool waiting_ = false;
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
