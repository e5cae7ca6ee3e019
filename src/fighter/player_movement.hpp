// The customisable fighter's controller. Its work is split over player_movement.cpp (start, input and movement),
// player_health.cpp (damage, death and healing), player_moves.cpp (dash, shield points and rage), player_guns.cpp
// (guns and grenades) and player_throws.cpp (mines).
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Animator;
class AudioSource;
class CharacterController2D;
class Rigidbody;

class playermovement : public Component {
public:
    static void describe(Schema<playermovement>& schema);

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_collision_stay(Collider& other) override;
    void on_collision_exit(Collider& other) override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    // Walking
    void runandwalk();  // reloads both speeds from the save, with their bonuses, and any change of the saved maximum
    void stop();        // both speeds to 0 and the steps silent; the channels then slow down to rest
    void CLIMBSTART();  // hides the joystick, jump, gun, sword and hold HUDs and shows the climb HUD
    void CallAudio();   // a new death sound is drawn every 5 s
    void RandomSoundness();
    // Binds the HUD by its tags; until then the fighter ignores the joystick and buttons.
    void Setcanvas();
    bool bound() const { return hud_bound_; }

    // Health
    void takedamage(float damage);       // from traps
    void takedamagemohit(float damage);  // from the blasts of enemy missiles: no rage, flinch or blood
    void Die();                          // once a life: later calls do nothing
    void hurtAN();                       // the flinch, unless the gear is heavy
    void getraged();                     // counts as a blow dealt, for the rage meter
    bool has_died() const { return has_died_; }

    // Dash, shield and rage
    void DASHR();
    void DASHL();
    void SHIELD_DMG();  // one blocked hit; the shield breaks when its points run out
    void RAGEON();
    void RAGEOF();

    // Movement and input
    float runspeed = 100;
    float walkspeed = 50;
    int addedrunspeed = 150;  // the bonuses of runner mode
    int addedwalkspeed = 50;
    std::string runner = "f";    // "t": runner mode, with bonuses and without the weapon classes' animation sets
    std::string walkonly = "f";  // anything but "f": only walking, whatever the joystick's push
    float horizontalmove = 0;    // the run channel; in walk-only mode the walk
    float horizontalmove1 = 0;   // the walk channel
    float yVelocity = 0;         // the state of both channels' smoothing
    bool jump = false;           // asks the mover for a jump in the next step
    float JumpForce = 500;
    int jump1 = 0;     // 1 once the jump is old enough for the ground to end it
    float sec = 0.5F;  // how old that is
    bool crouch = false;
    std::string knockback = "f";   // "t" during the lunge of a heavy attack
    std::string knockback2 = "f";  // and of a light one
    std::string scenename;
    Ref<Rigidbody> rb;
    Ref<CharacterController2D> controller;
    Ref<Animator> animator;
    Ref<SceneObject> shadow;  // active while the fighter stands on the ground

    // The weapon in hand
    Ref<SceneObject> backweapon;
    Ref<SceneObject> weapon1, weapon1_1;  // the melee weapon's two sprites
    Ref<SceneObject> weapon2;             // the bow, the magic wood or the gun
    Ref<SceneObject> fragbase;            // the grenade
    std::string defanimatcontroller;      // the machine used with the secondary weapon or the grenade in hand
    // The machines of the melee classes: big weapons, knives, magic swords 0, 1, 2 and 6.
    std::string animatorcontroller, animatorcontroller1, animatorcontroller2, animatorcontroller3, animatorcontroller4,
        animatorcontroller5;
    std::string nowep = "f";  // anything but "f": the start keeps the machine it has

    // Sound
    Ref<AudioSource> dead;       // plays the death
    std::vector<Sound> deadsnd;  // one of which it plays

    // Health
    float starthealth = 0;  // the maximum
    float health = 0;
    int regnatehp = 30;             // health regenerates up to this; the start adds 20
    std::string PLNAME = "PLAYER";  // under any other name traps only take health, and blasts nothing

    // The HUD, bound by `Setcanvas`.
    Ref<SceneObject> basecanvas;   // the sword-and-shield HUD
    Ref<SceneObject> aimcanvas;    // the gun HUD
    Ref<SceneObject> jumpdis;      // covers the jump button while a jump lasts
    Ref<SceneObject> swandshdis;   // covers the sword-and-shield buttons
    Ref<SceneObject> gundis;       // covers the gun buttons
    Ref<SceneObject> carrycanvas;  // the hold buttons: climb, crawl and drag
    Ref<SceneObject> healthbar, joystick, jump_btn, climbcanvas;
    Ref<SceneObject> imgbltfill;  // the magazine's bar

    // Dash, shield and rage
    float DashForce = 12000;
    Ref<SceneObject> dashplace;  // where the dash, rage and absorbed-hit effects appear
    std::vector<Template> dasheffect, rageeffect;
    int dashrand = 0;               // which dash effect was drawn
    int ragerand = 0;               // and which rage effect
    Ref<SceneObject> rage;          // the rage meter, found by its tag
    Ref<SceneObject> bloodeffect;   // the blood on the screen, found by its tag
    Template ragetakedmgeffect;     // shown when the rage swallows a hit
    int rageonoroff = 0;            // 1 while the rage lasts
    float shweight = 0;             // the shield's full points
    int shield_dmg_take = 0;        // and those left
    Ref<SceneObject> shieldhealth;  // the shield's bar

    // Guns, grenades and mines (player_guns.cpp)
    void Fire();               // one shot of the carried class
    void FireEX();             // one special shot
    void SlowAfterFire();      // the standstill after a shot
    void FireFRAG();           // throws the chosen grenade, by `fragheight`
    void SlowAfterFrag();      // the standstill after a throw or a mine
    float magazine() const;    // of the carried class; 0 with no gun class
    bool out_of_ammo() const;  // the carried class's magazine is spent

    Ref<AudioSource> gunsnd;
    std::vector<Sound> gunsndclip;  // by the table in player_guns.cpp
    Template flashsshoty;           // the muzzle flash
    Ref<SceneObject> flashclone;    // the last one made
    Ref<SceneObject> dynamitonbow;  // shown on the bow for its special shot
    Template mine;
    float bulletbowSpeed = 1100, shotybulletSpeed = 1800, mwbulletspeed = 875, mwexbulletspeed = 0;
    float fragspeedL = 500, fragspeedH = 850, dmpbulletspeed = 2100, pisbulletspeed = 1850;
    // The shots: normal, the magic woods' by "weapon2" 0 to 3, the royal arrow of bow 7, and the special ones.
    Template shotybullet, dmpbullet, shambullet, pisbullet, mwbullet0, mwbullet1, mwbullet2, mwbullet3;
    Template bowbullet, bowbulletroyal, shotybulletex, dmpbulletex, shambulletex, mwbulletex, bowbullet1;
    // The muzzles: the shotgun's four pellets, the long guns' barrel (and every flash but the pistol's), the pistol,
    // the magic wood and the bow. A muzzle's up axis points back, against the shot's flight.
    Ref<SceneObject> barrel3, barrel4, barrel5, barrel6, barrel7, barrelpis1, barrel1mw, barrel0bow;
    // Magazines, filled at the start.
    float startbltbow = 0, startbltmw = 0, startbltrifleshoty = 0, startbltdmp = 0, startbltpis = 0, startbltsham = 0;
    int counter = 0;                            // shots fired since the scene started
    Template fragfire0, fragpois0;              // the fire and the poison grenade
    Ref<SceneObject> barrelfrag1, barrelfrag2;  // where the light and the heavy throw leave
    Ref<SceneObject> barrelmine;                // where mines are laid
    int fragheight = 0;                         // 1 for a light throw, 2 for a heavy one, else none

private:
    static void describe_health(Schema<playermovement>& schema);
    static void describe_moves(Schema<playermovement>& schema);
    static void describe_guns(Schema<playermovement>& schema);

    bool shielded() const;
    void read_joystick();
    void land();
    void read_jump();
    void read_weapon_buttons();
    void read_fire_buttons();
    void check_magazine();
    void fill_magazines();
    void read_mine_button();
    void take_in_hand(int which);
    bool big_gun_stance() const;
    void apply_melee_machine(bool armed);
    void apply_weight_rule();
    void read_shield_points();
    void lunge();
    void show_health() const;
    void dash(float direction);
    SceneObject* spawn_at(Template source, const Ref<SceneObject>& place) const;

    TimedRoutine LateCall();
    TimedRoutine speedlose();
    TimedRoutine starter();
    TimedRoutine hitreset();
    TimedRoutine RegenerateHealth();
    TimedRoutine KNOCKBACKRESET();
    TimedRoutine Tagback();
    TimedRoutine LATESHOT();
    TimedRoutine LATESHOTEXPLOSION();
    TimedRoutine slow(float delay);
    TimedRoutine LATEFRAG();
    TimedRoutine slowfrag();

    bool hud_bound_ = false;
    bool has_died_ = false;
    float saved_health_ = 0;              // the saved maximum health, as last read
    float rage_run_ = 0, rage_walk_ = 0;  // what the rage has added to the speeds since they were last set
};

// Shows a blood splash on the screen while the fighter's health is low; the scene's timed hider re-arms it.
class bloodeffect : public Component {
public:
    static void describe(Schema<bloodeffect>& schema);

    void TURNEFFECTON();  // one splash, if armed
    void TURNEFFECTOF();  // re-arms

    std::string EFFECT = "t";  // "t" while armed
    std::vector<Ref<SceneObject>> BLOOD;
};

// Heals the fighter once, when its object is made: 15, or 10 near full health; the magic-wood node adds 5.
class givehealth : public Component {
public:
    static void describe(Schema<givehealth>& schema);

    void start() override;

    float a = 0;  // the fighter's maximum, when it was made
    float b = 0;  // and its health
};

}  // namespace razmgah
