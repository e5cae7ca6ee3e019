// Small components that set something off when they are touched.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class AudioSource;

// Fires its event some time after each cause, unless its object is hidden or destroyed meanwhile.
class DelayedEvent : public Component {
public:
    template <class T>
    static void describe_delay(Schema<T>& schema) {
        schema.field("sec", &DelayedEvent::sec);
        schema.field("thishappend", &DelayedEvent::thishappend);
    }

    float sec = 4;
    WiredEvent thishappend;

protected:
    void fire_later();
};

// A delayed event that either the player or an enemy sets off.
class CharacterEvent : public DelayedEvent {
public:
    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("entop", &CharacterEvent::entop);
        describe_delay(schema);
    }

    std::string entop = "f";  // who sets it off: "f" the player, "t" an enemy

protected:
    void touched_by(const Collider& other);
};

// Set off by walking into its trigger.
class collisionDoEvent final : public CharacterEvent {
public:
    collisionDoEvent() { sec = 0.1F; }
    void on_trigger_enter(Collider& other) override { touched_by(other); }
};

// Set off by bumping into it.
class oncollisenevent final : public CharacterEvent {
public:
    void on_collision_enter(Collider& other) override { touched_by(other); }
};

// A plate, set off by a weight.
class holdcollisionevent final : public DelayedEvent {
public:
    static void describe(Schema<holdcollisionevent>& schema);
    void on_collision_enter(Collider& other) override;
};

// Fires when anything reaches it, and hides.
class pickupevent final : public Component {
public:
    static void describe(Schema<pickupevent>& schema);
    void on_trigger_enter(Collider& other) override;

    WiredEvent thishappend;
    Ref<SceneObject> player;
};

// Tells an animator "in" and "out".
class oncolstay final : public Component {
public:
    static void describe(Schema<oncolstay>& schema);
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<Animator> an;
};

// A switch that the player's first bump uses up.
class collision final : public Component {
public:
    static void describe(Schema<collision>& schema);
    void on_collision_enter(Collider& other) override;

    Ref<Animator> tick2;    // what it sets going
    Ref<AudioSource> tick;  // and its sound
    bool canRunAudio = true;
};

// A divider: the scenery that is showing goes when the player first crosses it.
class ENV_DESTROYER final : public Component {
public:
    static void describe(Schema<ENV_DESTROYER>& schema);
    void on_trigger_enter(Collider& other) override;

    std::vector<Ref<SceneObject>> env;
};

// Puts the player who enters it somewhere else.
class teleport_on_climb final : public Component {
public:
    static void describe(Schema<teleport_on_climb>& schema);
    void on_trigger_enter(Collider& other) override;

    Ref<AudioSource> teleportsong;
    Ref<SceneObject> destination1;
};

// A bush in which the fighter hides. Heroes walk through it.
class collisionhide final : public Component {
public:
    static void describe(Schema<collisionhide>& schema);
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<AudioSource> bush, bushout;  // going in and coming out
    Ref<Animator> hideui;            // shows that the fighter is hidden

private:
    Ref<SceneObject> hidden_;
};

}  // namespace razmgah
