// The fight club: five opponents, one after another, for the coins staked at the camp's door.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class AudioSource;
class Image;
class Rigidbody;
class Text;

// On the object tagged "WAVE". The scene calls `waveloader` when the beaten opponent's event fires, and `lose` when the
// fighter falls.
class fightclub_manager final : public Component {
public:
    static constexpr int opponents = 5;
    static constexpr int small_prize = 20;
    static constexpr int big_prize = 40;

    static void describe(Schema<fightclub_manager>& schema);

    void start() override;
    void update() override;
    // A club left before its end, through the pause, is forfeit.
    void on_destroy() override;

    // Brings on the next opponent, or pays the win after the last.
    void waveloader();
    // An opponent is beaten.
    void addtowaves10();
    void lose();

    // The extra dash buttons with their rings, and the kick, each shown once its skill is learned.
    Ref<SceneObject> dashcircle, dash3, dashcircle2, dash4, dashcircle3, dash5, kick;
    Ref<SceneObject> blackscreen;  // over everything once the club is over, won or lost
    WiredEvent thishappend;        // a while after each opponent is beaten
    Ref<SceneObject> newcomer;     // shown as each opponent after the first comes in, never after the last falls
    WiredEvent endevent;           // after the win
    WiredEvent endloseevent;       // after a loss
    Ref<Text> wavecounter;
    int count = 0;  // the opponent in the ring, 1 to 5; 6 once all are beaten
    std::vector<Template> opponent_list;
    Ref<SceneObject> spawnlocation;

private:
    // The stake is used up either way, so that one stake buys one fight.
    void settle_stake();

    bool over_ = false;
};

// An opponent: a melee enemy with little more than a chase, a bar on the HUD and the club's own way of dying.
class enemy_fightclub final : public Component {
public:
    static constexpr float heavy_blow = 50;  // from which a blow pushes it back
    static constexpr float flinching_blow = 10;
    static constexpr float blow_push = 500;
    static constexpr float kick_push = 1250;
    static constexpr float kick_seconds = 0.5F;

    static void describe(Schema<enemy_fightclub>& schema);

    void start() override;
    void update() override;
    void fixed_update() override;

    void takedamageEN(int damage);
    void TAKEAKICK(int damage);
    void attacksnd();
    void Die();

    bool alive() const;

    std::string ENBIG = "f";      // anything but "f": never flinches
    std::string knockback = "f";  // "t" while a kick pushes it
    float x = 1;                  // its scale when it faces right
    float y = 1;
    float wait = 0;  // between seeing the fighter and setting off
    Ref<SceneObject> bloodplace;
    Template bloodinstiate;
    Ref<SceneObject> player1;
    float angerrange = 0;
    float stoprange = 0;
    float movespeed = 0;
    Ref<Rigidbody> rb2d;
    Ref<AudioSource> attacksound, die;
    Ref<Animator> animator;
    float starthealth = 100;
    float health = 0;
    Ref<Image> healthbar;  // the one on the HUD, shared by all

private:
    TimedRoutine chase_after(float delay);
    void chase();
    void face(float side);
    void set_velocity(Vec2 velocity);
    void show_health();
    TimedRoutine knockback_reset();

    bool dead_ = false;
    bool resetting_ = false;
};

}  // namespace razmgah
