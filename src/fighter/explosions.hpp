// Bombs, poison clouds and blasts: damage to everything within a circle.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

class Blast : public Component {
public:
    Ref<SceneObject> attackpoint;
    float attackrange = 0;
    int attackdamage = 0;
    LayerMask enemylayers, enemyarrowlayers;  // of melee and of ranged enemies

protected:
    template <class T>
    static void describe_circle(Schema<T>& schema);

    void hurt_enemies() const;
};

// A hero's bomb or poison cloud.
class FRAGEXPLO : public Blast {
public:
    static void describe(Schema<FRAGEXPLO>& schema);

    void start() override;

    void Attack();      // one blast
    void UpdatePois();  // starts a chain of poison ticks

    std::string notfrag = "f";  // "ch0": a timed bomb; "p": a poison cloud; anything else waits for Attack
    int heroclass = 0;
    float destroyTime = 0;  // how long a cloud lasts
    float igniteTime = 0;   // a bomb's fuse
    float poisontickrate = 0;
    LayerMask enemyobjectlayers;
    Ref<SceneObject> EFFECT, spritebase, destroyeffect;  // a bomb's fuse, its shell and its blast

private:
    void light_fuse();
    void spread_poison();
};

// Goes off as soon as it is made.
class MISSLE : public Blast {
public:
    static void describe(Schema<MISSLE>& schema);

    void start() override;

    std::string ms = "f";  // "t" for the player's own, "f" for an enemy's
    LayerMask playerlayers;
};

}  // namespace razmgah
