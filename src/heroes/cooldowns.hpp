// What decides when the HUD's buttons can be pressed again, and how often.
#pragma once

#include <functional>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Image;
class Text;

// A component that runs a button's overlay down from full to empty.
class Cooldown : public Component {
protected:
    // Calls `step` in each frame. A new run ends the one before, whose last frames would else unlock the button again.
    TimedRoutine run_down(Ref<Image> overlay, float length, std::function<void()> step);
    // Whether the overlay is as good as empty. Without an overlay, the time alone decides.
    bool is_back(const Ref<Image>& overlay) const;

private:
    Ref<Image> overlay_;
    float share_left_ = 0;
    unsigned run_ = 0;
};

// Locks both attack buttons after either attack, and shows the hero's damage on them.
class cooldown_attack : public Cooldown {
public:
    static void describe(Schema<cooldown_attack>& schema);

    void start() override;

    void DAMAGEUI();
    void LightattackOFF();
    void HeavyattackOFF();
    void LightattackON();
    void HeavyattackON();

    int a = 0, b = 0, c = 0;           // the light, heavy and spear damage shown
    Ref<Text> Ldmg, Hdmg, spdmgspear;  // and their labels
    Ref<SceneObject> player;
    Ref<Image> lightatck, heavyatck;  // the overlays
    Ref<Image> btnl, btnh;            // what is touched
    Ref<Image> buttonheavyicon;
    std::vector<Sprite> iconheavy;  // everybody's, and the archer's
    float timel = 0, timeh = 0;     // the length of the light and of the heavy lock

private:
    void set_open(bool open);
};

// Shuts an ability's button for its cool-down, and for good once its charges are spent.
class buttondisabler : public Cooldown {
public:
    static void describe(Schema<buttondisabler>& schema);

    void start() override;

    void startercntdwn();
    void ENABLEAGAIN();
    void deadend() { end = "t"; }

    std::string type;  // the kind of ability
    Ref<Image> cooldown;
    std::string end = "f";  // "t" once the charges are spent
    float time = 0;

private:
    void set_open(bool open);
};

// The uses that an ability has left in this level.
class ammocount : public Component {
public:
    static void describe(Schema<ammocount>& schema);

    void start() override;
    void update() override;

    void OnSELECT();

    std::string b;  // the kind of charge
    int a = 0;      // how many are left
    Ref<Text> AMMOCOUNT;
};

// The cool-down of a dash button. The wiring shuts the button, and `thishappend` opens it.
class fillwait : public Cooldown {
public:
    static void describe(Schema<fillwait>& schema);

    void start() override;

    void startercntdwn();

    Ref<Image> cooldown;
    float time = 0;
    WiredEvent thishappend;  // fires in each of the last few frames
};

}  // namespace razmgah
