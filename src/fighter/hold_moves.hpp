// The buttons that move the fighter for as long as they are held: up and down a ladder, crawling, and pushing or
// pulling a crate. The level shows each only where its move applies and wires its places to `carry` and `carryout`.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class AudioSource;

// What the five buttons share. Each physics step while held moves by `speed`.
class HoldMove : public Component {
public:
    template <class T>
    static void describe_hold(Schema<T>& schema);

    void on_pointer_down() override;
    void on_pointer_up() override;
    void on_disable() override;
    void fixed_update() override;

    virtual void Reset();

    Ref<SceneObject> player;
    bool pointerDown = false;
    float pointerDownTimer = 0;  // nothing advances it, so only a hold time of 0 ends a hold by itself
    float requiredHoldTime = 0;
    float speed = 0;  // world units a physics step, with the skill bonuses added at the start
    WiredEvent onLongClick;
    float scale = 1;  // the fighter's size when the button turns it

protected:
    virtual void press() = 0;
    virtual void release() {}
    virtual void before_step() {}
    virtual bool moves() const { return true; }
    virtual void step() = 0;
    virtual const char* reset_trigger() const = 0;

    Animator* animator() const;
    // The common start of a hold: its sound, its trigger, and the trigger of waiting cleared.
    void begin_hold(AudioSource* sound, std::string_view trigger, std::string_view waiting);
    void face(float side) const;  // the fighter's scale, mirrored for -1
    // The bonus of the general skill nodes that make carrying and climbing quicker.
    void add_strength_bonus();
};

class CLIMB final : public HoldMove {
public:
    static void describe(Schema<CLIMB>& schema);
    void start() override;

    void carry();
    void carryout();
    void carryout_teleport();
    void carryon_teleport();

    Ref<SceneObject> uiobject;
    Ref<SceneObject> teleporteffect;
    Ref<SceneObject> destination1, destination2;
    int dogravity = 0;  // 0 until the next step has put the fighter on the ladder
    std::string climbname = "CLUP";
    std::string downorup;  // "u" or "d"
    Ref<AudioSource> climbing;
    Ref<SceneObject> objecttocollide;  // its box is off while the fighter climbs

private:
    void press() override;
    void release() override;
    void before_step() override;
    bool moves() const override { return downorup == "u" || downorup == "d"; }
    void step() override;
    const char* reset_trigger() const override { return "climbwait"; }
    void leave_ladder() const;
    // What the fighter falls with off a ladder: its own gravity from before the climb, or else this.
    static constexpr float climbing_gravity = 4.5F;
    float gravity_ = climbing_gravity;
};

// Crawls to the right; `crouchcheckL` to the left.
class crouchcheck : public HoldMove {
public:
    static void describe(Schema<crouchcheck>& schema);
    void start() override;
    void Reset() override;

    void carry();
    void carryout();

    Ref<SceneObject> boxcollider;  // shown by each crawling step
    std::string kiandokht = "f";   // how the crawl ends: "f" or "t" stand up, anything else keeps the pose

protected:
    virtual float side() const { return 1; }

private:
    void press() override;
    void before_step() override { boxcollider.activate(); }
    void step() override;
    const char* reset_trigger() const override { return "crouch"; }
};

class crouchcheckL final : public crouchcheck {
public:
    static void describe(Schema<crouchcheckL>& schema);

private:
    float side() const override { return -1; }
};

// Pushes or pulls an object beside the fighter.
class Drag final : public HoldMove {
public:
    static void describe(Schema<Drag>& schema);
    void start() override;

    void carry();
    void carryout();

    std::string pushname = "Push";
    std::string leftorright;  // "r" or "l"
    Ref<AudioSource> draging;
    Ref<SceneObject> objecttomove;

private:
    void press() override;
    void release() override;
    bool moves() const override { return leftorright == "r" || leftorright == "l"; }
    void step() override;
    const char* reset_trigger() const override { return "PushWait"; }
};

// Pulls an object to the left and into the depth of the scene; keeps the fighter that it found at the start.
class DragL final : public HoldMove {
public:
    static void describe(Schema<DragL>& schema);
    void start() override;
    void fixed_update() override;

    std::string pushname = "Drag";
    Ref<AudioSource> draging;
    Ref<SceneObject> objecttomove;
    float z = 0;  // added to the depth of both each step

private:
    void press() override;
    void release() override;
    void step() override;
    const char* reset_trigger() const override { return "PushWait"; }
    float depth_ = 0;  // how far both have gone into the scene
};

}  // namespace razmgah
