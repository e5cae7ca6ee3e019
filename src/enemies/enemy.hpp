// What the melee and the ranged enemy have in common: health, shield, the burn, the kick, and most of the dying.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class AudioSource;
class Image;
class Rigidbody;

class Enemy : public Component {
public:
    // The health bar is the sign of life that everything else goes by.
    bool alive() const;
    bool shield_up() const { return shield == "t" && healthSH > 0; }
    // 1 to the right, -1 to the left, 0 at any scale that is not its own.
    float facing() const;
    void face(float direction);

    // Hero 12's light attack, which only a shield at 0 lets through, and its heavy one, which only harms shields.
    void takedamageHeart(int damage);
    void takedamageSHield(int damage);
    virtual void takedamageENBL(int damage) = 0;  // a shot
    void takedamageFRAG(int damage);              // a blast
    virtual void TAKEAKICK(int damage) = 0;
    void takedamageFire(int damage);  // a tick of the burn
    void UpdateFireAttack();
    void AttackFire();
    void Die();

    virtual void chaseplayer() = 0;
    virtual void stopchasingplayer() = 0;

    int diecount = 0;             // the death runs only at 0
    int ch = 0;                   // the hero that was selected when this enemy was made
    std::string resetfire = "f";  // "f": a burn may start or go on
    int fireattackrate = 0;       // seconds between the ticks of a burn
    int fireattackcount = 0;      // its ticks so far
    int fireattackmax = 0;        // and at most
    int fireattackdmg = 0;        // the damage of each
    int zarbhardo = 0;            // seconds that a burn lasts
    int hurtdmg = 0;              // the least damage that makes it flinch
    std::string ENBIG = "f";      // "t": never flinches, is never stunned
    std::string knockback = "f";  // "t" while a kick pushes it
    std::string shield = "f";
    std::string world;  // the name of its world's kill counter
    float x = 1;        // its scale when it faces right
    float y = 1;
    float angerrange = 0;  // it chases within this distance
    float stoprange = 0;   // and stands to fight within this one
    float movespeed = 0;
    float starthealth = 100;
    float health = 0;
    float starthealthSH = 0;  // the shield's
    float healthSH = 0;
    Ref<SceneObject> bloodplaceAndhieldasarplace;  // where blood and sparks appear
    Template bigblood, smallblood, shieldeffect;
    Ref<SceneObject> player1, Smallbloodclone, bigbloodclone;
    Ref<Rigidbody> rb2d;
    Ref<AudioSource> die;  // its death cry
    Ref<Animator> animator;
    Ref<Image> healthbar, healthbarbg, healthbarSH;
    WiredEvent on_wound, on_death;

protected:
    enum class Range { unknown, chasing, fighting, away };

    template <class T>
    static void describe_shared(Schema<T>& schema);

    // The steps in which the two kinds differ.
    virtual void take_blow_on_shield(int damage) = 0;
    virtual void answer_blow(int damage) = 0;
    virtual void answer_blast(int damage) = 0;
    virtual void answer_burn(int /*damage*/) {}
    virtual void keep_shield_effect(SceneObject* /*effect*/) {}
    virtual void perish() = 0;

    void prepare();
    void take_blow(int damage);
    void hit_shield(int damage);
    void hit_body(int damage);
    void lose_shield(float amount);
    void lose_health(float amount);
    void die_if_spent();
    bool stuns(int shot_damage) const;

    void push_back(float force);
    // One physics step of a kick's push. False if nothing was pushed.
    bool push_if_kicked();

    void find_player();
    Range range_to_player() const;
    float distance_to_player() const;
    float side_of_player() const;
    void chase_after(float delay);
    // Turns to the player and sets off, unless dead.
    void step_towards_player();
    void set_velocity(Vec2 velocity);

    void trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    Vec2 blood_point() const;

    void freeze_height();
    void hide_health_bar();
    void play_death_animation();
    void leave_the_living();
    template <class T>
    void switch_part(bool on) {
        if (auto* part = object().get_in_children<T>()) part->set_enabled(on);
    }

private:
    void take_blow_on_body(int damage, bool may_ignite);
    TimedRoutine PosionFire();
    TimedRoutine attackreset();
    TimedRoutine KNOCKBACKRESET();
    TimedRoutine LateCall(float delay);

    bool dead_ = false;
};

// The enemy on an object, if it is of that class: "base" for a melee enemy, "arrow" for a ranged one.
Enemy* enemy_of_class(const SceneObject& object, std::string_view name);

}  // namespace razmgah
