// The moving parts of a level: platforms, doors and elevators.
#pragma once

#include <string>

#include "platform/animation/animator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;

// Carries the player who touches it.
class platform final : public Component {
public:
    void on_collision_enter(Collider& other) override;
    void on_collision_exit(Collider& other) override;
};

// A ledge that the player can drop through.
class platform_oneway final : public Component {
public:
    static void describe(Schema<platform_oneway>& schema);

    void DOWN();

private:
    void turn_solid_side(float angle) const;
};

// Sits on a button, and cranks a door open for as long as that is held.
class hold_door final : public Component {
public:
    static void describe(Schema<hold_door>& schema);
    void start() override;
    void fixed_update() override;
    void on_pointer_down() override;
    void on_pointer_up() override { Reset(); }

    void Reset();
    // Moves the door by one notch.
    void UporDown();

    float maxYUP = 0, maxYDOWN = 0;  // the door's limits, as heights in the world
    std::string upordown;            // it opens upward ("u") or downward ("d")
    Ref<SceneObject> player, door;
    bool pointerDown = false;
    float pointerDownTimer = 0;
    float requiredHoldTime = 0;
    WiredEvent onLongClick;
    float speed = 0.22F;         // the height of a notch
    Ref<AudioSource> magicopen;  // the sound of the crank
    float travel = 0;            // if set, the limits are this far from where the door starts

private:
    void pose_player(std::string_view trigger) const;
};

// Passes one of two triggers on to an animator.
class animator_trigger_this final : public Component {
public:
    static void describe(Schema<animator_trigger_this>& schema);

    void ANIMTG1() { send(TRIGGER1_NAME); }
    void ANIMTG2() { send(TRIGGER2_NAME); }
    void animatoroff();

    std::string planimation = "f";  // "t": the animator is the player's
    Ref<SceneObject> pl;            // the player
    Ref<Animator> THISAN;
    TriggerName TRIGGER1_NAME, TRIGGER2_NAME;

private:
    void send(std::string_view trigger);
};

// Offers the button of the elevator that the player stands in, and sends that up.
class elevator_mng final : public Component {
public:
    static void describe(Schema<elevator_mng>& schema);

    void Elevstart();
    void GoUp();

    Ref<SceneObject> elevUI;  // the elevator
    Ref<SceneObject> elevui;  // its button
};

}  // namespace razmgah
