// The button of Garshasp's rage and of Siavash's shield power, and the display of the seconds that they have left.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class Text;

// The fill of the Image on its object is the meter.
class RAGECOUNTER : public Component {
public:
    static void describe(Schema<RAGECOUNTER>& schema);

    void start() override;
    void update() override;

    void AddOnDamageDone();
    void AddOnTakeDamage();
    void RAGEACTIVATE();
    void ShieldActivated();

    Ref<SceneObject> UiIndicator;       // shown while either power is on
    Ref<SceneObject> UiIndicatorflash;  // shown from a full meter to the end of the rage
    Ref<SceneObject> timer;
    float a = 8;        // seconds of rage
    float b = 0.0004F;  // fill for a hit taken
    float c = 0.014F;   // fill for a hit dealt
    float d = 4;        // seconds of shield power

private:
    float fill() const;
    void set_fill(float amount);
    void set_interactable(bool interactable);
    void end_rage();
};

// Counts down the seconds of either power.
class COUNTDOWN_TIMER : public Component {
public:
    static void describe(Schema<COUNTDOWN_TIMER>& schema);

    void fixed_update() override;

    void RageOnTimer();
    void ShieldOnTimer();

    Ref<SceneObject> Rage;
    float Timeleft = 0;
    bool TimerOn = false;
    Ref<Text> TimerTxt;

private:
    void count_down(float RAGECOUNTER::*length);
};

}  // namespace razmgah
