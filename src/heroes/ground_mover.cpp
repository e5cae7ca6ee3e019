/*
 * Finds out in each physics step whether the character stands on ground, and steers its body when
 * the owner calls Move. The two share m_Grounded: fixed_update sets it from the colliders at the
 * feet, Move reads it to allow steering and jumping. A dash suspends the steering through coast,
 * whose time fixed_update counts down.
 */
#include "heroes/ground_mover.hpp"

#include <utility>

#include "heroes/selection.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/stones.hpp"

namespace razmgah {

float facing_of(const SceneObject& character) {
    if (same(character.scale, {1, 1})) return 1;
    return same(character.scale, {-1, 1}) ? -1 : 0;
}

void CharacterController2D::describe(Schema<CharacterController2D>& schema) {
    schema.field("m_JumpForce", &CharacterController2D::m_JumpForce);
    schema.field("m_MovementSmoothing", &CharacterController2D::m_MovementSmoothing);
    schema.field("m_AirControl", &CharacterController2D::m_AirControl);
    schema.field("m_WhatIsGround", &CharacterController2D::m_WhatIsGround);
    schema.field("m_GroundCheck", &CharacterController2D::m_GroundCheck);
    schema.field("m_CeilingCheck", &CharacterController2D::m_CeilingCheck);
    schema.field("k_GroundedRadius", &CharacterController2D::k_GroundedRadius);
    schema.field("m_Grounded", &CharacterController2D::m_Grounded);
    schema.field("k_CeilingRadius", &CharacterController2D::k_CeilingRadius);
    schema.field("m_FacingRight", &CharacterController2D::m_FacingRight);
    schema.field("m_Velocity", &CharacterController2D::m_Velocity);
    schema.field("OnLandEvent", &CharacterController2D::OnLandEvent);
    schema.field("OnCrouchEvent", &CharacterController2D::OnCrouchEvent);
    schema.field("m_wasCrouching", &CharacterController2D::m_wasCrouching);
    schema.operation("Flip", &CharacterController2D::Flip);
}

void CharacterController2D::start() {
    m_Rigidbody2D = object().get<Rigidbody>();
    // The two stones add up: Azar with both goes from 400 to 408.
    if (save().get(stones::higher_jump)) m_JumpForce += 4;
    if (selected_hero(save()) == heroes::azar && save().get(stones::azar_jumps_higher)) m_JumpForce += 4;
}

void CharacterController2D::fixed_update() {
    coast_left_ = std::max(coast_left_ - physics_step, 0.0F);
    // The flag is cleared and found anew in each step, while the old value tells a landing from
    // standing still.
    const bool was_grounded = std::exchange(m_Grounded, false);
    if (!m_GroundCheck) return;
    const Vec2 feet = m_GroundCheck->world_position();
    for (const Collider* ground : engine().physics().overlap_circle(feet, k_GroundedRadius, m_WhatIsGround)) {
        // The character's own collider may lie within the circle, and triggers are not solid;
        // neither may count as ground.
        if (&ground->object() == &object() || ground->trigger) continue;
        m_Grounded = true;
        if (!was_grounded) OnLandEvent.fire();
    }
}

void CharacterController2D::Move(float move, bool /*crouch*/, bool jump) {
    if (!m_Rigidbody2D) return;
    if ((m_Grounded || m_AirControl) && coast_left_ <= 0) {
        Vec2& velocity = m_Rigidbody2D->velocity;
        // The target keeps the present vertical speed, so steering doesn't slow a jump or a fall.
        // A move of 0.4 aims at a speed of 4.
        velocity = smooth_damp(velocity, {move * 10, velocity.y}, m_Velocity, m_MovementSmoothing, physics_step);
        // A move of 0 turns nobody, so a character that stops keeps its facing.
        if (m_FacingRight ? move < 0 : move > 0) Flip();
    }
    if (m_Grounded && jump) {
        // Cleared at once, so that another Move before the next ground check can't add a second
        // jump.
        m_Grounded = false;
        m_Rigidbody2D->add_force({0, m_JumpForce});
    }
}

// Flag and scale have to change together: Move goes by the flag, facing_of by the scale.
void CharacterController2D::Flip() {
    m_FacingRight = !m_FacingRight;
    object().scale.x = -object().scale.x;
}

}  // namespace razmgah
