// A floor with a hero on it who only stands there, for enemies to be set on.
#pragma once

#include <fmt/core.h>

#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "heroes/hero_movement.hpp"
#include "support/stage.hpp"

namespace razmgah {

class Arena : public Stage {
protected:
    static constexpr float full_health = 5000;

    // The floor's top is at y 0, from x -20 to 20. `objects` are further entries of the scene's list.
    void arena(const std::string& objects = "") {
        stage(fmt::format(R"(
- {{name: Floor, layer: ground, tag: GR, at: [0, -1], BoxCollider: {{size: [40, 2]}}}}
- name: Hero
  tag: Player
  layer: hero
  Rigidbody: {{mass: 1.75, gravity_scale: 3, freeze_rotation: true, drag: 5}}
  CapsuleCollider: {{size: [0.6, 1.4], offset: [0, 0.7], friction: 0}}
  Hero_Movement: {{starthealth: {}}}
  children: [{{name: Head, tag: PLAYERHEAD, at: [0, 1]}}, {{name: Brow, tag: Playerhead, at: [0, 1.1]}}]
{})",
                          full_health, objects));
        hero().health = full_health;
    }

    Hero_Movement& hero() const { return the<Hero_Movement>(); }
    float harm() const { return full_health - hero().health; }
    int counter(std::string_view name) const { return save().get(IntKey(name)); }

    template <class T = EnemyBase>
    T& add(const std::string& kind, Vec2 position) {
        return *spawn(kind, position).get<T>();
    }
};

}  // namespace razmgah
