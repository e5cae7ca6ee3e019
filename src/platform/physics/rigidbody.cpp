/*
 * Holds the part of a body's motion that needs no solver. In a step, begin_step cleans up the
 * velocity and moves bodies that are not dynamic; the solver moves the others and fills in the
 * last motion. Between steps, interpolate swaps the true pose for a blended one, and rewind must
 * swap it back before the next step.
 */
#include "platform/physics/rigidbody.hpp"

#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

void Rigidbody::describe(Schema<Rigidbody>& schema) {
    schema.field("kinematic", &Rigidbody::kinematic);
    schema.field("mass", &Rigidbody::mass);
    schema.field("gravity_scale", &Rigidbody::gravity_scale);
    schema.field("drag", &Rigidbody::drag);
    schema.field("angular_drag", &Rigidbody::angular_drag);
    schema.field("velocity", &Rigidbody::velocity);
    schema.field("angular_velocity", &Rigidbody::angular_velocity);
    schema.field("freeze_x", &Rigidbody::freeze_x);
    schema.field("freeze_y", &Rigidbody::freeze_y);
    schema.field("freeze_rotation", &Rigidbody::freeze_rotation);
    schema.field("continuous", &Rigidbody::continuous);
    schema.operation("add_force", &Rigidbody::add_force);
}

Rigidbody* Rigidbody::at_or_above(const SceneObject* object) {
    // Asked for every collider in every step, where a dynamic_cast for each component would show.
    const std::size_t wanted = type_id<Rigidbody>();
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (component->component_type().id == wanted && component->running()) {
                // The cast is exact, since the class is final and the type id has just matched.
                return static_cast<Rigidbody*>(component.get());
            }
        }
    }
    return nullptr;
}

void Rigidbody::on_enable() {
    last_motion_ = {};
    last_turn_ = 0;
    // Equal poses and no last motion make the first interpolate and rewind leave the object where
    // it stands.
    stepped_ = shown_ = {object().position, object().rotation};
    engine().physics().add(*this);
}

void Rigidbody::on_disable() {
    // Otherwise a force added before the switch-off would act after the next switch-on.
    force_ = {};
    engine().physics().remove(*this);
}

void Rigidbody::begin_step() {
    // One NaN or infinity would spread through the whole Box2D world, so velocity and force both
    // start over from zero.
    if (!std::isfinite(length(velocity) + length(force_))) velocity = force_ = {};
    velocity = velocity * free_axes();
    if (freeze_rotation) angular_velocity = 0;
    if (dynamic()) return;

    // Moving the transform, as a clip would, carries the riders among its children along.
    last_motion_ = velocity * physics_step;
    last_turn_ = angular_velocity * physics_step;
    shift(last_motion_, last_turn_);
}

void Rigidbody::shift(Vec2 motion, float turn) {
    if (motion == Vec2{} && turn == 0) return;
    if (const SceneObject* parent = object().parent()) {
        // The motion comes in world axes, but the position is relative to the parent. Below a
        // mirrored parent, a turn runs the other way round.
        const Affine to_parent = parent->world_transform().inverse();
        motion = to_parent.direction(motion);
        if (to_parent.determinant() < 0) turn = -turn;
    }
    object().position += motion;
    object().rotation += turn;
}

void Rigidbody::interpolate(float blend) {
    stepped_ = {object().position, object().rotation};
    // Goes back from the end of the step: after a motion of 0.2, a blend of 0.25 shifts by -0.15,
    // a quarter of the way from the old place to the new.
    shift(last_motion_ * (blend - 1), last_turn_ * (blend - 1));
    shown_ = {object().position, object().rotation};
}

void Rigidbody::rewind() {
    // One by one, so that code which nudges x in every frame does not slow down a fall.
    const auto restore = [](float& value, float shown, float stepped, float& last_change) {
        // An exact comparison is right here, because an untouched value is the very one that
        // interpolate stored.
        if (value == shown) {
            value = stepped;
        } else {
            // Something moved the object during the frame. The new value stays, and without a last
            // change the next interpolate does not pull it back towards the old place.
            last_change = 0;
        }
    };
    restore(object().position.x, shown_.position.x, stepped_.position.x, last_motion_.x);
    restore(object().position.y, shown_.position.y, stepped_.position.y, last_motion_.y);
    restore(object().rotation, shown_.rotation, stepped_.rotation, last_turn_);
}

}  // namespace razmgah
