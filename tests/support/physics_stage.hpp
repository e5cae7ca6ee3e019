// A stage with physics rules of its own, for tests that must not depend on the game's layers.
#pragma once

#include "platform/physics/physics.hpp"
#include "support/stage.hpp"

namespace razmgah {

// Writes down the contacts of its object.
class Witness : public Component {
public:
    void on_trigger_enter(Collider& other) override { entered("enter ", other); }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_trigger_exit(Collider& other) override { events.push_back("exit " + other.object().name()); }
    void on_collision_enter(Collider& other) override { entered("hit ", other); }
    void on_collision_stay(Collider&) override { ++stays; }
    void on_collision_exit(Collider& other) override { events.push_back("part " + other.object().name()); }

    std::vector<std::string> events;
    int stays = 0;
    std::function<void(Collider&)> on_enter;

private:
    void entered(const char* verb, Collider& other) {
        events.push_back(verb + other.object().name());
        if (on_enter) on_enter(other);
    }
};

class PhysicsStage : public Stage {
protected:
    static constexpr int ghost_layer = 2;  // touches nothing

    PhysicsStage() {
        registry.add<Witness>("Witness");
        physics().configure(Node::parse("{gravity: [0, -10], touching: {0: [0, 1]}}", "physics.yaml"), registry);
    }

    Physics& physics() const { return engine.physics(); }
};

}  // namespace razmgah
