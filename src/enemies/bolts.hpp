// The enemies' bolts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Rigidbody;

// A bolt that flies straight at the hero's head, or one that comes down on an enemy to heal it.
class projectile : public Component {
public:
    static void describe(Schema<projectile>& schema);

    void start() override;
    void on_trigger_enter(Collider& other) override;

    void Attack();
    void Heal();
    void DISABLER();

    std::string projectile_name;  // "arrow" or "magic", for the stones that weaken one of the two
    std::string heal = "f";
    std::string badaim = "f";  // "t": aims at a random height
    std::string upper = "f";   // "t": aims high
    Ref<SceneObject> attackpoint;
    float attackrange = 0.5F;
    int attackdamage = 0;
    LayerMask enemylayers;      // where it looks for the hero
    LayerMask realenemylayers;  // and for enemies to heal
    float speed = 0;
    Template destroyparticle;
    float des_time = 0;  // its life in seconds
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> enemy_S;  // those alive when it was made
    int a = 0;                              // how many enemies there were
    int b = 0;                              // the one to heal
    float c = 0;                            // how far above the head it aims
    int d = 0;                              // hit latch
    Vec2 targeten;                          // the point above the one to heal
    Ref<Rigidbody> rb;

private:
    void launch_at_hero();
    void move_above_enemy();
    int damage_relief() const;

    void burst();
};

std::vector<Ref<SceneObject>> living_enemies(const Scene& scene);

// Never past the goal; a negative step moves away from it.
void move_towards(SceneObject& object, Vec2 goal, float step);

}  // namespace razmgah
