// Box2D's side of the physics: it mirrors the bodies and the solid colliders, and keeps them out of each other.
#pragma once

#include "platform/physics/contacts.hpp"

namespace razmgah {

// Box2D hears of changes only just before a step, by comparison, so game code may change anything at any time.
class Solver {
public:
    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    // Moves the dynamic bodies, and adds the pairs that collided to `touches`.
    void step(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders, Vec2 gravity,
              std::vector<Touch>& touches);
    void forget(const Rigidbody& body);
    void forget(const Collider& collider);

private:
    class World;

    void write_motion(Rigidbody& body);
    void read_motion(Rigidbody& body);

    std::unique_ptr<World> world_;
};

}  // namespace razmgah
