// Moves a playable character over the ground, and turns it to face its way.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/layer.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Rigidbody;

// 1 for an object of scale (1, 1), which faces right; -1 for (-1, 1); 0 for any other scale.
float facing_of(const SceneObject& character);

class CharacterController2D : public Component {
public:
    static void describe(Schema<CharacterController2D>& schema);

    void start() override;
    void fixed_update() override;

    // For the owner's physics step. The speed aimed at is ten times `move`; nobody crouches.
    void Move(float move, bool crouch, bool jump);
    void Flip();
    // Leaves the velocity alone for a while, so that a dash carries.
    void coast(float duration) { coast_left_ = duration; }

    float m_JumpForce = 400;
    float m_MovementSmoothing = 0.05F;
    bool m_AirControl = false;
    LayerMask m_WhatIsGround;
    Ref<SceneObject> m_GroundCheck;
    Ref<SceneObject> m_CeilingCheck;
    float k_GroundedRadius = 0.2F;
    bool m_Grounded = false;
    float k_CeilingRadius = 0.2F;
    Ref<Rigidbody> m_Rigidbody2D;
    bool m_FacingRight = true;
    Vec2 m_Velocity;         // the smoothing's state
    WiredEvent OnLandEvent;  // once for each collider landed on
    WiredEvent OnCrouchEvent;
    bool m_wasCrouching = false;

private:
    float coast_left_ = 0;
};

}  // namespace razmgah
