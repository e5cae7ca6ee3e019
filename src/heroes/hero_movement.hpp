// The hero's controller. Its work is split over hero_movement.cpp, hero_health.cpp and hero_abilities.cpp.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Animator;
class AudioSource;
class CharacterController2D;
class Rigidbody;

class Hero_Movement : public Component {
public:
    static void describe(Schema<Hero_Movement>& schema);

    void start() override;
    void update() override;
    void fixed_update() override;
    void late_update() override;
    void on_collision_stay(Collider& other) override;
    void on_collision_exit(Collider& other) override;
    void on_trigger_enter(Collider& other) override;

    // Finds the HUD again and refreshes the health text.
    void Setcanvas();
    // Sets a trigger of the hero's animator.
    void trigger(std::string_view name) const;

    // Walking
    void runandwalk();  // back to the full run speed
    void stop();
    TimedRoutine stand_for(float duration);
    void SlowAfterFrag();
    void GoRight();
    void GoLeft();
    void CancelWalk();

    // Dashes
    void DASHR();
    void DASHL();
    void DASHRstarter();  // Bita's dashes are pushed by her animation, which these two start
    void DASHLstarter();
    void DASHATTACK();  // a dash the way the hero faces
    void getdown();     // evades on the spot

    // Health
    void takedamage(float damage);
    void takedamagemohit(float damage);  // from the surroundings: no flinch, and nothing absorbs it
    void Healthui();
    // Adds health, even beyond the maximum, and refreshes the text.
    void heal_by(float amount);
    void HealOnLevelUp();
    void MSheal();    // stone 14 counts a hit taken
    void MShealEN();  // stone 15 counts a kill
    void Heal();      // Simin's spell
    void HealOndeath();
    void getraged();
    void Die();

    // Abilities
    void FireFRAG();
    void FireProjectile();
    void AtackRangeWiderArrow();  // Arash's laser
    void RAGEON();
    void RAGEOF();

    int heroclass = 0;
    std::string PLNAME = "PLAYER";  // under any other name the hero takes no damage
    Ref<Rigidbody> rb;
    Ref<CharacterController2D> controller;
    Ref<Animator> animator;

    // A speed of 5 is one unit a second.
    float CH_SPEED = 0;
    float runspeed = 0;
    float horizontalmove = 0;
    float yVelocity = 0;  // the state of the joystick's smoothing
    bool crouch = false;
    float DashForce = 0;
    std::string knockback = "f";   // "t" during the lunge of a heavy attack
    std::string knockback2 = "f";  // and of a light one
    Ref<SceneObject> walkonenemy;  // the soles that stand on enemies

    float JumpForce = 700;
    bool jump = false;          // asks the mover for a jump in the next step
    int jump1 = 0;              // 1 once the jump is old enough for the ground to end it
    float sec = 0.5F;           // how old that is
    Ref<SceneObject> shadow;    // active while the hero stands on the ground
    Ref<SceneObject> effector;  // the one-way platform last stood on

    float starthealth = 0;  // the maximum
    float health = 0;
    int regnatehp = 1;                     // health regenerates up to this
    int deathtrue = 0;                     // revives used
    int MShealcount = 0, mshealmax = 0;    // stone 14: hits taken, and 1 once it has healed
    int MShealcount2 = 0, mshealmax2 = 0;  // stone 15: kills, likewise
    Template smallblood, bigblood;
    std::vector<Template> blooddecal;
    Ref<SceneObject> bloodplace, blooddecalplace;
    Template ragetakedmgeffect;  // of an absorbed hit, a heal and a revive
    Ref<SceneObject> ragetakedmgeffectclone;
    Ref<SceneObject> dashplace;   // where effects appear
    Ref<AudioSource> dead, coin;  // the sounds of dying and of touching a coin
    std::vector<Ref<AudioSource>> deadsnd;

    float BOMBspeed = 150, Diskspeed = 250, ArrowSpeed = 350;  // launch forces
    Template bulletBOMB, bulletBomb1, bulletDisk1, arrowlasertemplate;
    Ref<SceneObject> barrel1BOMB, barrel1DISK;
    Ref<SceneObject> clonearrow;  // the last laser or cloud
    int defmax = 0;               // 1 once stone 10 has added its speed
    int rageonoroff = 0;
    int ragerand = 0;  // which rage effect was drawn
    std::vector<Template> rageeffect;
    Ref<SceneObject> rageeffectclone;

    // The HUD, found by its tags.
    Ref<SceneObject> basecanvas, healthbar, hptxt, joystick, rage, jump_btn;
    Ref<SceneObject> jumpdis;   // covers the jump button while a jump lasts
    Ref<SceneObject> jump_dwn;  // the drop button

    // Free for scenes and scripts; the hero reads none of them.
    int layer = 0;
    int counter = 0;
    std::string scenename;

private:
    static void describe_health(Schema<Hero_Movement>& schema);
    static void describe_abilities(Schema<Hero_Movement>& schema);

    bool learned(int node) const;

    bool shielded() const;

    TimedRoutine starter();
    void add_skill_bonuses();
    void add_stone_bonuses();
    void read_jump_buttons();
    void leave_ground(float shortest_flight, std::string_view animation);
    void read_joystick();
    void walk_at(float speed);
    void lunge();
    void dash_sideways(float direction, float skill_bonus);
    void push_dash(float direction);
    TimedRoutine Tagback();

    TimedRoutine regenerate();
    void show_health(float shown);
    void lose_health(float damage);
    void fall();
    TimedRoutine flash();
    SceneObject* spawn_at(Template source, const Ref<SceneObject>& place, float rotation = 0) const;

    void read_ability_buttons();

    bool has_died_ = false;
    float rage_speed_ = 0;  // the part of `runspeed` that the rage has added
};

// Makes a copy of `shot` at the barrel, turned like it, and pushes it along the barrel's downward axis.
void launch(Template shot, const SceneObject* barrel, float force);

}  // namespace razmgah
