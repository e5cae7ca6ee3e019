// Lets the physics move an object, together with the colliders on it and below it.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// Every field can be changed at any time. Moving the object, or one of its parents, teleports the body.
// In physics steps and contacts the object stands at its true place; for the rest of the frame, between two steps.
class Rigidbody final : public Component {
public:
    static void describe(Schema<Rigidbody>& schema);
    // The nearest running body on that object or above it.
    static Rigidbody* at_or_above(const SceneObject* object);

    bool kinematic = false;  // moved by its velocity and its transform alone: no gravity, forces or obstacles
    float mass = 1;
    float gravity_scale = 1;
    float drag = 0;
    float angular_drag = 0.05F;
    Vec2 velocity;
    float angular_velocity = 0;  // degrees a second
    bool freeze_x = false;
    bool freeze_y = false;
    bool freeze_rotation = false;
    bool continuous = false;  // never skips through other moving bodies; no body skips through the rest

    // Acts during the next step only, which changes the velocity by force * physics_step / mass.
    void add_force(Vec2 force) { force_ += force; }
    // How far its own velocity took it in the last step.
    Vec2 last_motion() const { return last_motion_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics;
    friend class Solver;

    struct Pose {
        Vec2 position;
        float rotation = 0;
    };

    // A body that can go nowhere is an obstacle like a kinematic one.
    bool dynamic() const { return !kinematic && !(freeze_x && freeze_y); }
    Vec2 free_axes() const { return {freeze_x ? 0.0F : 1.0F, freeze_y ? 0.0F : 1.0F}; }
    void begin_step();
    void shift(Vec2 motion, float turn);
    void interpolate(float blend);
    void rewind();

    Vec2 force_;
    Vec2 last_motion_;
    float last_turn_ = 0;
    // Both are relative to the parent, which is why a moving parent carries the body without any lag.
    Pose stepped_, shown_;
};

}  // namespace razmgah
