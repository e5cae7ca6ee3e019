// The hero's attacks: turns the attack buttons into swings, and tests what a swing hits.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

class Animator;
class AudioSource;

class Hero_Combat : public Component {
public:
    static void describe(Schema<Hero_Combat>& schema);

    void start() override;
    void update() override;

    // For the attack clips.
    void Attack();  // the hit test
    void YellPlay();
    void MAGICPOWERONLOWHP();  // once in a life, the swing in progress deals more
    void attackMS();           // releases magic bolts

    // For the rage meter.
    void RAGEON();
    void RAGEOF();
    void Shieldpower();
    void ShieldpowerOff();

    int heroclass = 0;
    Ref<Animator> attack;
    int lightdmg = 0, heavydmg = 0;
    int speardmg = 45;                          // also that of Mahan's and Arsalan's special swings
    int arrowlaser = 50;                        // of Arash's special
    int attackdamage = 0;                       // of the swing in progress
    float attackrate = 0, attackrateheavy = 0;  // how long the buttons stay locked, in seconds
    std::string LIGHTORHEAVY;                   // "l" or "h": the last attack
    int rand_a = 0;                             // which light swing is next
    int b = 0;                                  // 1 once MAGICPOWERONLOWHP has been used
    int c = 0;                                  // enemies that the running hit test has damaged
    int arrowbigcounter = 0, arrowbigmax = 0;   // attacks made, and needed, for the next special
    int mscounter = 0, msmax = 30;              // the same for the heal of stone 13

    Ref<SceneObject> attackpoint;
    float attackrange = 0.5F;
    LayerMask enemylayers, enemyarrowlayers, enemyobjectlayers, enshieldlayers;
    LayerMask havalayers;  // things that only ring
    Template hit_effect;

    int start_transform_MS = 2;  // bolts in one of Jamshid's volleys
    float MSForce = 240;
    std::vector<Ref<SceneObject>> barrelMS;
    Template MSbullet, MSbullet1;  // the small and the big bolt
    Ref<SceneObject> shieldpw;     // the look of the shield power
    Ref<SceneObject> cam, rage;    // the camera of the last hit stop, and the rage meter

    Ref<AudioSource> hit, enhit, yell;         // on props and shields, on enemies, and the battle cry
    std::vector<Sound> hitsnd, ensnd, oursnd;  // the clips that those three draw from
    Ref<AudioSource> RAGESND, hitspear;

private:
    void set_up_hero();
    TimedRoutine shuffle(Ref<AudioSource> source, const std::vector<Sound>* clips, float interval);
    void trigger(std::string_view name) const;

    void light_attack();
    void heavy_attack();
    void spear_thrust();
    bool special_is_due();
    void begin_swing(int damage, float stand_time, std::string_view animation);
    void add_rage(int sign);

    template <class Kind>
    void strike_enemies(LayerMask mask, void (Kind::*take_blow)(int));
    void show_hit(const Collider& target) const;
    TimedRoutine hit_stop();
};

}  // namespace razmgah
