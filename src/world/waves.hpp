// The wave survival. Each death earns a credit by the enemy's weight, and a credit of 1 clears the wave.
#pragma once

#include <array>

#include "platform/animation/rig.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Text;

// The manager and the wave in play each keep their own count of the same deaths.
class WaveCredit : public Component {
public:
    // A weight other than 1, 2, 5 or 10 earns nothing.
    void credit(int weight);

    float addtowave = 0;
    float full = 0;  // its copy, as of this frame

protected:
    template <class T>
    static void describe_credit(Schema<T>& schema);
};

// On the object tagged "WAVE".
class WAVEMANAGER final : public WaveCredit {
public:
    static constexpr int normal_kinds = 13;
    static constexpr int hard_kinds = 11;

    static void describe(Schema<WAVEMANAGER>& schema);

    void start() override;
    void update() override;

    // Makes the next wave.
    void waveloader();
    void Reset();

    int a = 0;  // which hard wave was made last
    int b = 0;  // and which normal one
    // The normal and the evil hero. Both should begin inactive, for a hero cannot take up its start a second time.
    Ref<SceneObject> pldef, plevil;
    int changestate = 0;             // how many waves the evil hero fights
    bool evilkaveh_onOroff = false;  // he is in play
    Ref<Text> wavecounter, wavecounter1;
    int count = 0;                         // the wave's number
    WiredEvent on_cleared;                 // at once
    WiredEvent thishappend, thishappend1;  // after the rest; the second while the evil hero is in play
    std::vector<Template> normal_waves, hard_waves;
    std::array<Ref<SceneObject>, normal_kinds> clone;  // the wave last made from each template
    std::array<Ref<SceneObject>, hard_kinds> cloneHARD;
    Ref<SceneObject> spawnlocation;

private:
    void bring_back_normal_hero();
};

// The root of a wave. Some time after it is cleared, it asks for the next.
class destroywave final : public WaveCredit {
public:
    static void describe(Schema<destroywave>& schema);

    void update() override;

    int a = 1;  // latch: the next wave is made only at 1
    Ref<SceneObject> wavemng;
    WiredEvent thishappend;

private:
    void finish();

    bool cleared_ = false;
};

// On the root of a wave: makes its enemies stronger by the wave's number, so that each wave is harder than the last.
class WaveRise final : public Component {
public:
    static void describe(Schema<WaveRise>& schema);

    // Before the enemies below have started.
    void start() override;

    int from = 1;     // the first wave of this kind
    float first = 1;  // the share of their own health and blows that the enemies have in it
    // What each wave after that multiplies the shares by.
    float health = 1;
    float damage = 1;
};

// On each enemy of a wave: pays in its weight when it dies.
class WAVEONDEATH final : public Component {
public:
    static void describe(Schema<WAVEONDEATH>& schema);

    void update() override;

    // In the fight club, from the opponent's death: at weight 10, tells the club that this opponent is beaten.
    void fightclub();

    std::string classes;  // "base" for a melee enemy, "arrow" for a ranged one
    int number = 0;       // its weight
    Ref<SceneObject> wavemng;
};

// Shows the wave in play and keeps the best one.
class survivalhighscore final : public Component {
public:
    static void describe(Schema<survivalhighscore>& schema);

    void start() override;
    void update() override;

    Ref<Text> plname, recnow, alltimerec;  // the player's name, this wave and the best
    Ref<SceneObject> wavemng;
    int thisroundrecord = 0;
    int alltimerecord = 0;
};

// Makes the evil hero of the hero below it, who keeps his own abilities.
class EvilGuise final : public Component {
public:
    static void describe(Schema<EvilGuise>& schema);

    void start() override;

    Skin skin;
    int extra_damage = 0;  // to light and heavy attacks
    Template aura;
};

}  // namespace razmgah
