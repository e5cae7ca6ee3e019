// The small helpers around the fighter in its scenes: its HUD's binding, the aim and walk-only buttons, the head's
// animation, a stop when a scene opens on a cut scene, and the crouch. All find the fighter by its tag.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// Hands the fighter its HUD half a second after the scene starts, once.
class playerlinktocanvas : public Component {
public:
    static void describe(Schema<playerlinktocanvas>& schema);
    void start() override;

    Ref<SceneObject> player;

private:
    TimedRoutine bind_later();
};

// The aim buttons of the three stances, and the buttons that switch walking only on and off.
class playerAimCanvas : public Component {
public:
    static void describe(Schema<playerAimCanvas>& schema);
    void update() override;

    void aimpistol() { aim_on("AIM", "AIMOFF"); }
    void aimoffpistol() { aim_off("AIMOFF"); }
    void aimrifle() { aim_on("AIMR", "AIMOFFR"); }
    void aimrifleoff() { aim_off("AIMOFFR"); }
    void aimrifleshoty() { aim_on("AIMRS", "AIMOFFRS"); }
    void aimrifleshotyoff() { aim_off("AIMOFFRS"); }
    void onlywalk();
    void onlywalkOFF();
    // The one aim button: the stance of the holder that shows the chosen gun.
    void aim();
    void aimoff();

    void start() override;

    Ref<SceneObject> player;
    Ref<SceneObject> playergun;  // the fighter's gun holder
    Ref<SceneObject> gun;        // the gun shown while aiming
    Ref<SceneObject> aimbutton;  // shown only while a firearm is carried, since only a firearm is aimed

private:
    void find_all();
    void aim_on(std::string_view trigger, std::string_view off_trigger);
    void aim_off(std::string_view trigger);
};

// Passes an animation's cue for the head on to the fighter.
class playerhead : public Component {
public:
    static void describe(Schema<playerhead>& schema);
    void update() override;

    void Head();

    Ref<SceneObject> animator;  // the fighter
};

// Stops the fighter when the scene starts, until something lets it run.
class stopPL : public Component {
public:
    static void describe(Schema<stopPL>& schema);
    void start() override;

    Ref<SceneObject> player;
};

// Crouches the fighter and remembers which way it faced, for the crawl's end.
class InteractionManager : public Component {
public:
    static void describe(Schema<InteractionManager>& schema);
    void update() override;

    void crouch();

    Ref<SceneObject> player;
    float xrot = 1;  // the fighter's x scale when it crouched
};

}  // namespace razmgah
