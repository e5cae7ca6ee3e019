// The fighter's melee: what its weapon class makes of its swings and kicks when the scene starts (player_combat.cpp),
// and the three melee buttons, the hit tests, the magic-sword volleys, rage and the sound cycles (player_attacks.cpp).
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/sound.hpp"
#include "platform/content/template.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

class Animator;
class AudioSource;
class Collider;
class Rig;
class SaveStore;

// The eight melee classes, in the order in which the fighter's set-up tests their flags.
enum class MeleeClass { sword, big, knife, axe, magic_sword, magic_sword1, magic_sword2, magic_sword3 };
inline constexpr int melee_class_count = 8;

// The class of the first flag that holds "t", in that order; none if no flag does.
std::optional<MeleeClass> carried_melee_class(const SaveStore& save);

class playercombat : public Component {
public:
    static void describe(Schema<playercombat>& schema);

    void start() override;
    void update() override;

    // The three buttons, for a control that calls instead of pressing; each acts as a press of its button would.
    void PressLight();
    void PressHeavy();
    void PressKick();

    // For the swing clips.
    void AnimATACK();  // picks the swing's clip
    void Attack();     // the swing's hit test
    void KickAtack();  // picks the kick's clip
    void KickAttack();
    void attackMS();   // the magic sword's volley
    void attackMS3();  // the spear's big bang
    void AtackRangeWider();

    void RAGEON();
    void RAGEOF();
    void MAGICPOWERONLOWHP();  // once in the component's life, the swing in progress deals 10 more
    void ShieldBroke();        // hides the shield display and shows the break

    // The clip cycles: each draws a clip now and then.
    void CallAudio();
    void CallAudio1();
    void CallAudio2();
    void RandomSoundness();   // the through-air clips
    void RandomSoundness1();  // the hit clip of the class
    void RandomSoundness2();  // the yell

    int wep_num = 0;  // "weapon" at the start
    int b = 0;        // 1 once MAGICPOWERONLOWHP has been used
    int c = 0;        // hit latch: the running hit test damages an enemy only at 0
    Ref<SceneObject> rage;
    std::string attackidle;    // "t" while the combat pose is held after a swing
    std::string LIGHTORHEAVY;  // "l" or "h": the last swing
    int lightdmg = 0, heavydmg = 0;
    std::string enobsnd = "f";  // "t": a blow on a prop rings on `hitmetal`
    float a = 0.25F;            // seconds after a press until the fighter runs again
    std::vector<Sound> nothitsnd, nothitkicksnd;
    std::vector<Sound> hitswordsnd, hitpotksnd, hitaxesnd, hitknifesnd, hitfiresnd, hitspearsnd;
    Ref<AudioSource> hit, kickhit, hitmetal, RAGESND, nothit, nothitkick, yell, msattack;
    std::vector<Sound> oursnd;  // the yells
    Ref<SceneObject> shield;    // the shield display, found by its tag
    Ref<SceneObject> cam;       // the camera of the last hit
    // The centre of the hit circles. It lies in the frame of the fighter's measures: its place and the radii about it
    // are scaled by its own size in the world.
    Ref<SceneObject> attackpoint;
    LayerMask enemylayers, enemyarrowlayers, enemyobjectlayers, enshieldlayers;
    LayerMask havalayers;  // what only rings
    float attackrange = 0.5F;
    float kickrange = 3.25F;
    Ref<Animator> attack;
    int attackdamage = 0;  // of the swing in progress
    int kickdamage = 0;
    float attackrate = 1.9F;  // light swings a second
    float attackrateheavy = 1.1F;
    float kickrate = 0;
    float nextattacktime = 0;  // no melee button acts before this game time
    Ref<SceneObject> shieldbrokeeffect;
    float MSForce = 2000;
    int start_transform_MS = 0;  // magic-sword shots in a volley: 3, 4 or 5
    std::vector<Ref<SceneObject>> barrelMS;
    Ref<SceneObject> barrelMS3;
    Template MSbullet, bigbangms3;

private:
    void set_up_class();
    void add_rage(int sign);
    bool may_press() const;
    void press_swing(int damage, std::string_view kind, float rate);
    float reach(float range) const;
    template <class Kind>
    void strike_enemies(const std::vector<Collider*>& reached, void (Kind::*take_blow)(int));
    void hit_stop();

    TimedRoutine Slow();
    TimedRoutine IDLECHANGE();
    TimedRoutine TIMEBACK1();
    TimedRoutine Smaller();
};

}  // namespace razmgah
