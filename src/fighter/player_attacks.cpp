// playercombat in play: the melee buttons, the swing's and the kick's hit tests with their hit stop, the magic-sword
// volley, the wide reach, rage, and the clips that change every few seconds.
#include <algorithm>

#include "club/fight_club.hpp"
#include "enemies/melee_enemy.hpp"
#include "enemies/props.hpp"
#include "enemies/ranged_enemy.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/cameras.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/rage_meter.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/game_over.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// What the rage adds to each blow and to the pace of the swings, and what stone 5 adds besides.
struct RageBonus {
    // The same amount goes to the light swing, the heavy swing and the kick.
    int damage;
    // These are swings a second, so a gain shortens the wait between presses: 2 raised to 2.15
    // brings it from 0.5 s to about 0.47 s.
    float light_rate, heavy_rate;
};
constexpr RageBonus rage_bonus{10, 0.15F, 0.15F};
constexpr RageBonus stone_bonus{2, 0.07F, 0.025F};
constexpr int low_health_bonus = 10;

// AnimATACK draws an index below 4 here and below 2 for the heavy swings. Those bounds are written
// out there, so a name added here is not drawn until its bound is raised too.
constexpr std::string_view light_swings[] = {"hand1", "hand2", "hand3", "hand4"};
constexpr std::string_view heavy_swings[] = {"hand5", "hand6"};
constexpr std::string_view kicks[] = {"kick1", "kick2"};

constexpr float pose_seconds = 5;  // the combat pose after a swing
constexpr float hit_stop_seconds = 0.07F;
constexpr float wide_seconds = 1.1F;
constexpr Vec2 wide_point{8.18F, 6.940849F};
constexpr float wide_range = 8.75F;
// Where the wide reach goes back to, whatever the class had: the reach of the fire sword, the one class that widens.
constexpr Vec2 usual_point{3.15625F, 6.940849F};
// This equals the base range of magic_sword2 in class_bases, to which no node or tweak adds, so
// the reach comes back exactly. A change in one place needs the same change in the other.
constexpr float usual_range = 3.05F;

// The hit clips of each class, in the order in which the cycle tests the flags.
struct HitClips {
    FlagKey flag;
    // A pointer to the member rather than to a list, so that one constant table serves whichever
    // component reads it through `this->*clips`.
    std::vector<Sound> playercombat::*clips;
};
// The first row whose flag is set wins. Axe and knife come before the big weapon here, while
// MeleeClass puts the big weapon first; the two agree as long as a single class is flagged.
const HitClips hit_clips[] = {
    {keys::carries_sword, &playercombat::hitswordsnd},
    {keys::carries_axe, &playercombat::hitaxesnd},
    {keys::carries_knife, &playercombat::hitknifesnd},
    {keys::carries_big_weapon, &playercombat::hitpotksnd},
    {keys::carries_magic_sword(0), &playercombat::hitswordsnd},
    {keys::carries_magic_sword(1), &playercombat::hitswordsnd},
    {keys::carries_magic_sword(2), &playercombat::hitfiresnd},
    {keys::carries_magic_sword(3), &playercombat::hitspearsnd},
};

// Stopping first makes a sound that is still running start again from its beginning, so quick
// blows are each heard.
void replay(const Ref<AudioSource>& source) {
    if (!source) return;
    source->stop();
    source->play();
}

// An empty list leaves the source with the clip it has, and nothing is picked from an empty range.
void draw_clip(const Ref<AudioSource>& source, const std::vector<Sound>& clips, Random& random) {
    if (source && !clips.empty()) source->clip = random.pick(clips);
}

}  // namespace

// The pose trigger is refreshed each frame, even while presses are blocked. Of buttons pressed in
// the same frame one acts: light before heavy, heavy before kick.
void playercombat::update() {
    if (attack) {
        if (attackidle == "t") {
            attack->set_trigger("idlechng");
        } else {
            // A trigger that was set but not yet used is withdrawn here, so the pose is not
            // entered again after its time has run out.
            attack->reset_trigger("idlechng");
        }
    }
    if (!may_press()) return;
    const Input& input = engine().input();
    if (input.button_down(inputs::light_attack)) {
        PressLight();
    } else if (input.button_down(inputs::heavy_attack)) {
        PressHeavy();
    } else if (input.button_down(inputs::kick)) {
        PressKick();
    }
}

// One gate for swings and kicks alike, as they share nextattacktime. The Press methods ask it
// again because they can also be called without passing through update.
bool playercombat::may_press() const {
    return enabled() && float(clock().time()) >= nextattacktime && object().layer != layers::shielded;
}

void playercombat::PressLight() {
    if (!may_press()) return;
    press_swing(lightdmg, "l", attackrate);
    save().set(keys::light_attack, keys::attack_off);
    if (auto* buttons = scene().find<cooldown_attack>()) buttons->LightattackOFF();
}

void playercombat::PressHeavy() {
    if (!may_press()) return;
    press_swing(heavydmg, "h", attackrateheavy);
    save().set(keys::heavy_attack, keys::attack_off);
    if (auto* buttons = scene().find<cooldown_attack>()) buttons->HeavyattackOFF();
}

// Damage and kind are stored first: AnimATACK reads LIGHTORHEAVY at once, and Attack reads
// attackdamage later, when the clip calls it. The blow itself does not land here.
void playercombat::press_swing(int damage, std::string_view kind, float rate) {
    attackdamage = damage;
    LIGHTORHEAVY = kind;
    attackidle = "t";
    if (auto* fighter = object().get<playermovement>()) fighter->stop();
    AnimATACK();
    // The wait is the inverse of the rate: 2 swings a second give 0.5 s, 1.25 give 0.8 s. The rate
    // must stay above zero, or no later press would pass may_press.
    nextattacktime = float(clock().time()) + 1 / rate;
    Slow();
    IDLECHANGE();
}

// Unlike a swing, the kick runs its hit test at the press. It leaves attackdamage, LIGHTORHEAVY
// and the combat pose as the last swing set them.
void playercombat::PressKick() {
    if (!may_press()) return;
    if (auto* fighter = object().get<playermovement>()) fighter->stop();
    KickAtack();
    KickAttack();
    nextattacktime = float(clock().time()) + 1 / kickrate;
    Slow();
}

// Ends the stop made by the press. The movement component is looked up after the wait, so no
// pointer to it is held meanwhile.
TimedRoutine playercombat::Slow() {
    co_await seconds(a);
    if (auto* fighter = object().get<playermovement>()) fighter->runandwalk();
}

TimedRoutine playercombat::IDLECHANGE() {
    co_await seconds(pose_seconds);
    attackidle = "f";
}

// Relies on LIGHTORHEAVY from press_swing; with any other value than "l" or "h" no swing is
// triggered and no knockback mark is set.
void playercombat::AnimATACK() {
    auto* fighter = scene().find<playermovement>();
    // The axe shares the sword's machine and swings its own way within it.
    if (attack) attack->set_flag("axe", carried_melee_class(save()) == MeleeClass::axe);
    if (LIGHTORHEAVY == "l") {
        if (attack) attack->set_trigger(light_swings[random().range(0, 4)]);
        // Two of the 13 values cry out, about 15 per cent of light swings; for heavy swings it is
        // one in five.
        if (const int cry = random().range(0, 13); cry == 2 || cry == 4) play(yell.get());
        if (fighter) fighter->knockback2 = "t";
    } else if (LIGHTORHEAVY == "h") {
        if (attack) attack->set_trigger(heavy_swings[random().range(0, 2)]);
        if (random().range(0, 5) == 1) play(yell.get());
        if (fighter) fighter->knockback = "t";
    }
}

// Brings a range from the fighter's own measure into the world's: a range of 3 under a point
// scaled by 1.5 reaches 4.5. Without a point the range is returned as it is.
float playercombat::reach(float range) const {
    return attackpoint ? range * length(attackpoint->world_transform().x_axis) : range;
}

// Goes through colliders already found and passes over those without a Kind, since one layer can
// hold several kinds. Each match gives the sound and the hit stop, but only the first takes
// damage: with three enemies in reach, one is hurt and the sound restarts three times.
template <class Kind>
void playercombat::strike_enemies(const std::vector<Collider*>& reached, void (Kind::*take_blow)(int)) {
    for (const Collider* found : reached) {
        auto* enemy = found->object().get<Kind>();
        if (!enemy) continue;
        replay(hit);
        // The latch outlives this call, so the three calls in Attack share one damaging blow and
        // one gain of rage. Attack clears it at its end.
        if (c == 0) {
            (enemy->*take_blow)(attackdamage);
            if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
            ++c;
        }
        hit_stop();
    }
}

// Enemies share a single damaging blow, offered to EnemyBase first, then enemy_fightclub, then
// ENEMYARROWMAN. Props stand outside that latch, and each one reached takes the full damage.
void playercombat::Attack() {
    // All five circles are taken before any blow lands, so that a death does not change what the others find.
    const float radius = reach(attackrange);
    const auto melee = within_reach(attackpoint, radius, enemylayers);
    const auto ranged = within_reach(attackpoint, radius, enemyarrowlayers);
    const auto props = each_victim_within<enemyobject>(attackpoint, radius, enemyobjectlayers);
    const auto guards = within_reach(attackpoint, radius, enshieldlayers);
    const auto air = within_reach(attackpoint, radius, havalayers);
    strike_enemies(melee, &EnemyBase::takedamageEN);
    strike_enemies(melee, &enemy_fightclub::takedamageEN);
    strike_enemies(ranged, &ENEMYARROWMAN::takedamageAR);
    for (enemyobject* prop : props) {
        replay(enobsnd == "t" ? hitmetal : hit);
        prop->takedamage(attackdamage);
    }
    // A guard in reach does not undo the blows above, which have landed by now; it adds the
    // deflection.
    for (std::size_t guard = 0; guard < guards.size(); ++guard) {
        // Cuts off the hit sound that the blows above may just have started, so that the metal is
        // heard instead.
        if (hit) hit->stop();
        play(hitmetal.get());
        if (auto* fighter = object().get<playermovement>()) fighter->stop();
        if (attack) attack->set_trigger("deflect");
        if (save().get(keys::graphics) == keys::graphics_full) {
            if (auto* game = scene().find<gamemanager>()) game->hittingshield();
        }
    }
    for (std::size_t ring = 0; ring < air.size(); ++ring) play(nothit.get());
    // Without this reset no later swing could hurt an enemy.
    c = 0;
}

// Picks the clip only; KickAttack, spelt with a double t, is the hit test.
void playercombat::KickAtack() {
    if (attack) attack->set_trigger(kicks[random().range(0, 2)]);
}

void playercombat::KickAttack() {
    const float radius = reach(kickrange);
    const auto melee = each_victim_within<EnemyBase>(attackpoint, radius, enemylayers);
    const auto ranged = each_victim_within<ENEMYARROWMAN>(attackpoint, radius, enemyarrowlayers);
    const auto props = each_victim_within<enemyobject>(attackpoint, radius, enemyobjectlayers);
    const auto air = within_reach(attackpoint, radius, havalayers);
    // There is no latch here: each enemy reached takes the kick and feeds the rage meter, so three
    // enemies give three gains.
    const auto kick = [this](Enemy& enemy, const Ref<AudioSource>& sound) {
        if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
        replay(sound);
        enemy.TAKEAKICK(kickdamage);
        hit_stop();
    };
    for (EnemyBase* enemy : melee) kick(*enemy, kickhit);
    for (ENEMYARROWMAN* enemy : ranged) kick(*enemy, hit);
    // This circle is taken after the kicks above have landed, unlike the other four.
    for (enemy_fightclub* opponent : each_victim_within<enemy_fightclub>(attackpoint, radius, enemylayers)) {
        if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
        replay(kickhit);
        opponent->TAKEAKICK(kickdamage);
        hit_stop();
    }
    // A prop takes the damage of the last swing, not the kick's.
    for (enemyobject* prop : props) {
        // A kicked prop rings on metal whatever enobsnd holds; that field matters to swings alone.
        play(hitmetal.get());
        prop->takedamage(attackdamage);
    }
    for (std::size_t ring = 0; ring < air.size(); ++ring) play(nothitkick.get());
}

// Freezes the fighter's pose by switching its animator off, while the game clock runs on.
// TIMEBACK1 must follow, as it is what switches the animator on again.
void playercombat::hit_stop() {
    if (attack) attack->set_enabled(false);
    cam = scene().find_tagged(tags::live_camera);
    if (auto* lens = cam.component<camerascript>()) lens->zoomINatck();
    TIMEBACK1();
}

TimedRoutine playercombat::TIMEBACK1() {
    co_await seconds(hit_stop_seconds);
    // Looked up again because another camera may carry the tag after the wait.
    cam = scene().find_tagged(tags::live_camera);
    if (auto* lens = cam.component<camerascript>()) lens->zoomOUTatck();
    if (attack) attack->set_enabled(true);
}

void playercombat::attackMS() {
    play(msattack.get());
    // The sound has already played; a count outside 3 to 5 stops only the shots.
    if (start_transform_MS < 3 || start_transform_MS > 5) return;
    // A volley never has more shots than there are barrels: a count of 5 with 4 barrels gives 4.
    const auto shots = std::min(std::size_t(start_transform_MS), barrelMS.size());
    // All shots are spawned before any is pushed. A missing muzzle or body leaves an empty entry,
    // which keeps bodies[i] in step with barrelMS[i].
    std::vector<Ref<Rigidbody>> bodies;
    for (std::size_t i = 0; i < shots; ++i) {
        const SceneObject* muzzle = barrelMS[i].get();
        SceneObject* copy =
            muzzle ? scene().spawn(MSbullet, muzzle->world_position(), muzzle->world_rotation()) : nullptr;
        bodies.emplace_back(copy ? copy->get<Rigidbody>() : nullptr);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The shots fly against the muzzle's up axis. A body here implies that its muzzle was
        // present, so the barrel can be read without another test.
        if (bodies[i]) bodies[i]->add_force(-barrelMS[i]->up() * MSForce);
    }
}

void playercombat::attackMS3() {
    if (barrelMS3) scene().spawn(bigbangms3, barrelMS3->world_position());
}

void playercombat::AtackRangeWider() {
    if (attackpoint) attackpoint->position = wide_point;
    attackrange = wide_range;
    Smaller();
}

// Puts back fixed values instead of remembered ones, so a second call during the wait cannot take
// the wide reach for the usual one.
TimedRoutine playercombat::Smaller() {
    co_await seconds(wide_seconds);
    if (attackpoint) attackpoint->position = usual_point;
    attackrange = usual_range;
}

// Takes 1 or -1, and the call with -1 must mirror the one with 1. A light damage of 25 becomes 35,
// or 37 with the stone, and returns to 25. The stone's flag is read both times, so the sums cancel
// only if it has not changed between.
void playercombat::add_rage(int sign) {
    const auto add = [this, sign](const RageBonus& bonus) {
        lightdmg += sign * bonus.damage;
        heavydmg += sign * bonus.damage;
        kickdamage += sign * bonus.damage;
        attackrate += float(sign) * bonus.light_rate;
        attackrateheavy += float(sign) * bonus.heavy_rate;
    };
    add(rage_bonus);
    if (sign > 0) {
        if (attack) attack->set_trigger("rage1");
        if (random().range(0, 2) == 0) play(RAGESND.get());
    }
    if (save().get(stones::stronger_rage)) add(stone_bonus);
}

// Bonuses add up with each call, so every RAGEON needs its own RAGEOF.
void playercombat::RAGEON() {
    add_rage(1);
}

void playercombat::RAGEOF() {
    add_rage(-1);
}

void playercombat::MAGICPOWERONLOWHP() {
    if (b != 0) return;
    b = 1;
    // Raises the stored damage only, so the bonus is gone once the next swing overwrites
    // attackdamage.
    attackdamage += low_health_bonus;
}

void playercombat::ShieldBroke() {
    shield.deactivate();
    shieldbrokeeffect.activate();
}

// Schedules one draw, which calls back here to schedule the next, and so the cycle keeps itself
// going. A second call from elsewhere would start a second cycle beside the first.
void playercombat::CallAudio() {
    after(2, [this] { RandomSoundness(); });
}

void playercombat::CallAudio1() {
    after(3, [this] { RandomSoundness1(); });
}

void playercombat::CallAudio2() {
    after(3, [this] { RandomSoundness2(); });
}

void playercombat::RandomSoundness() {
    draw_clip(nothit, nothitsnd, random());
    draw_clip(nothitkick, nothitkicksnd, random());
    CallAudio();
}

void playercombat::RandomSoundness1() {
    // Stops at the first flagged class; with no flag set the source keeps its clip, and the cycle
    // still goes on.
    for (const auto& [flag, clips] : hit_clips) {
        if (!save().get(flag)) continue;
        draw_clip(hit, this->*clips, random());
        break;
    }
    CallAudio1();
    if (hit) hit->volume = 1;
}

void playercombat::RandomSoundness2() {
    draw_clip(yell, oursnd, random());
    CallAudio2();
}

}  // namespace razmgah
