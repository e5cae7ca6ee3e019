// The parts of a melee enemy that notice the hero at arm's length, turn to it and strike it.
#pragma once

#include <vector>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Collider;
class EnemyBase;
class Hero_Movement;
class playermovement;

// The player shows that its shield has taken a hit, and has one block less.
void use_up_block(const Scene& scene);

// The player whom an enemy's blow or bolt strikes: the first of the colliders that belongs to a hero or to the
// fighter. Either is struck through its own `takedamage`, and once, whatever number of its colliders were found.
struct StruckPlayer {
    Hero_Movement* hero = nullptr;
    playermovement* fighter = nullptr;
    explicit operator bool() const { return hero || fighter; }
    void takedamage(float damage) const;
};
StruckPlayer first_player(const std::vector<Collider*>& found);

// Whether an object is a player who can be struck on that layer: a hero on its own, or the fighter on its own.
bool open_to_blows(const SceneObject& player);

// The hit box. A raised shield blocks its blow unless the hero has turned its back.
class Enemytrap : public Component {
public:
    static void describe(Schema<Enemytrap>& schema);

    void start() override;
    void update() override;

    void Attack();

    std::string type;          // the enemy's kind
    int c = 0;                 // hit latch: a blow lands only at 0
    Ref<SceneObject> pl;       // the player
    float en = 0;              // the enemy's horizontal scale, if the hit box is on its own object
    float plx = 0;             // the hero's
    float enx = 0;             // the enemy's at the start
    Ref<SceneObject> bloodui;  // the HUD's red overlay
    float sec = 0.32F;         // for which the latch stays shut
    Ref<SceneObject> attackpoint;
    LayerMask enemylayers;  // where it looks for the hero
    float attackrange = 0.5F;
    float attackdamage = 0;
    std::string bigenemy = "f";  // "t": a block does not make it reel

private:
    bool hero_looks_away() const;
    void strike();
    void recoil();
    TimedRoutine LateCall();

    bool on_body_ = false;  // on the object that turns, rather than on a hit box of its own
};

// A trigger that starts one of three attacks each time the player enters it.
class enemycombat : public Component {
public:
    void on_trigger_enter(Collider& other) override;
};

// The same, but it can be switched off, and a shield adds the shield stance to the choice.
class enemycombatlvl : public Component {
public:
    static void describe(Schema<enemycombatlvl>& schema);

    void on_trigger_enter(Collider& other) override;

    std::string shield = "f";
};

// A trigger that keeps its enemy turned to the player inside it.
class PL_FINDER : public Component {
public:
    static void describe(Schema<PL_FINDER>& schema);

    void on_trigger_stay(Collider& other) override;

    Ref<SceneObject> player1;
    float x = 1;  // the enemy's scale when it faces right
    float y = 1;
};

}  // namespace razmgah
