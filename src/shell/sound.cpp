/*
 * Controls the volume and pitch of a music source, and decides when the player's steps, jumps,
 * dashes and shield blows sound. SoundManager and WalkandRunSND poll in update(): one follows the
 * saved music setting, the other the animator's state and the jump button. The remaining sounds
 * wait for an operation to be called. Volume steps and pitch glides advance the same currentTime
 * against the same totalTime, so each affects the pace of the other.
 */
#include "shell/sound.hpp"

#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/settings.hpp"
#include "shell/layers.hpp"

namespace razmgah {
namespace {

// No steps are heard while standing, dodging or dying, nor through any swing, thrust or throw.
constexpr std::string_view quiet_states[] = {"Idle",    "dodge",   "dodgeback", "Die",     "Attack1", "Attack2",
                                             "Attack3", "Attack4", "Special",   "Ability", "Throw"};

}  // namespace

void SoundManager::describe(Schema<SoundManager>& schema) {
    schema.field("a", &SoundManager::a);
    schema.field("b", &SoundManager::b);
    schema.field("Sound", &SoundManager::Sound);
    schema.field("firstvol", &SoundManager::firstvol);
    schema.field("down", &SoundManager::down);
    schema.field("up", &SoundManager::up);
    schema.field("totalTime", &SoundManager::totalTime);
    schema.field("currentTime", &SoundManager::currentTime);
    schema.field("pitchsnd", &SoundManager::pitchsnd);
    schema.operation("lower_down_voice", &SoundManager::lower_down_voice);
    schema.operation("upper_voice", &SoundManager::upper_voice);
    schema.operation("pitchchange", &SoundManager::pitchchange);
    schema.operation("changetotaltime", &SoundManager::changetotaltime);
}

void SoundManager::start() {
    // The volume has to be read before update() can mute the source; read afterwards, firstvol
    // would be 0 and switching the music on would bring back silence.
    if (Sound) firstvol = Sound->volume;
    update();  // music that is switched off must not sound for even a frame
}

void SoundManager::update() {
    if (a != "t" || !Sound) return;
    const std::string& setting = save().get(keys::music);
    if (setting == keys::setting_off) {
        Sound->volume = 0;
        // Remembers that the setting caused the silence. The branch below restores firstvol once
        // and clears this, so volume steps made while the music is on are not overwritten in every
        // frame.
        b = "t";
    } else if (setting == keys::setting_on && b == "t") {
        Sound->volume = firstvol;
        b = "f";
    }
}

float SoundManager::step_towards(float value, float target) {
    // The time adds up across steps while `value` is the current one, so each step covers a
    // growing share of what is left. With totalTime 3, a step at currentTime 1.5 takes a volume
    // from 1 to 0.5 on its way to 0, and one at 1.8 takes it on to 0.2.
    currentTime += clock().delta();
    return mix(value, target, clamp01(currentTime / totalTime));
}

TimedRoutine SoundManager::step_volume(float SoundManager::*target) {
    co_await next_frame();
    if (Sound) Sound->volume = step_towards(Sound->volume, this->*target);
}

void SoundManager::pitchchange(float target) {
    pitchsnd = target;
    glide_pitch();
}

TimedRoutine SoundManager::glide_pitch() {
    for (;;) {
        co_await seconds(0.1F);
        if (!Sound) co_return;
        Sound->pitch = step_towards(Sound->pitch, pitchsnd);
        if (Sound->pitch == pitchsnd) {
            // Arrival restarts the shared time and leaves a length of 8000, so a later step barely
            // moves unless changetotaltime is called first. The loop runs on and repeats this
            // until pitchsnd changes.
            currentTime = 0;
            totalTime = 8000;
        }
    }
}

void WalkandRunSND::describe(Schema<WalkandRunSND>& schema) {
    schema.field("animator", &WalkandRunSND::animator);
    schema.field("runsnd", &WalkandRunSND::runsnd);
    schema.field("jumpsnd", &WalkandRunSND::jumpsnd);
    schema.field("hoversnd", &WalkandRunSND::hoversnd);
    schema.field("shieldsnd", &WalkandRunSND::shieldsnd);
    schema.field("dashsnd", &WalkandRunSND::dashsnd);
    schema.operation("stop", &WalkandRunSND::stop);
    schema.operation("shieldsound", &WalkandRunSND::shieldsound);
    schema.operation("dashsound", &WalkandRunSND::dashsound);
}

void WalkandRunSND::update() {
    if (!animator || !runsnd || !jumpsnd) return;
    // Sounds run in real time, so the steps would go on through a pause.
    if (clock().time_scale <= 0 || std::ranges::count(quiet_states, animator->state) > 0) {
        stop();
    } else if (animator->in_state("Run") && !runsnd->is_playing()) {
        // The test for silence above keeps the running sound from being started anew in every
        // frame.
        runsnd->play();
        jumpsnd->stop();
    } else if (engine().input().button_down(inputs::jump) && object().layer != layers::shielded) {
        runsnd->stop();
        jumpsnd->play();
    }
}

void WalkandRunSND::stop() {
    if (runsnd) runsnd->stop();
    if (jumpsnd) jumpsnd->stop();
}

void WalkandRunSND::shieldsound() {
    play(entry(shieldsnd, 0));
}

void WalkandRunSND::dashsound() {
    play(entry(dashsnd, 0));
    const int hero = selected_hero(save());
    if (hero == heroes::omid || hero == heroes::arash || hero == heroes::arsalan) play(entry(dashsnd, 1));
}

void shield_snd::describe(Schema<shield_snd>& schema) {
    schema.field("base_snd", &shield_snd::base_snd);
    schema.field("sound", &shield_snd::sound);
    schema.field("sound1", &shield_snd::sound1);
    schema.operation("shieldsoundplay", &shield_snd::shieldsoundplay);
}

void shield_snd::shieldsoundplay() {
    // A blow that lands while the last one still sounds is dropped.
    if (!base_snd || base_snd->is_playing()) return;
    const int type = save().get(keys::chosen_item(keys::shield_slot));
    // A value in neither pair leaves the clip as it was, so the source plays that one again.
    if (type == 0 || type == 1) base_snd->clip = random().pick(sound);
    if (type == 2 || type == 4) base_snd->clip = random().pick(sound1);
    base_snd->play();
}

void playsound::describe(Schema<playsound>& schema) {
    schema.field("playmeee", &playsound::playmeee);
    schema.operation("Play", &playsound::Play);
}

void playsound::Play() {
    play(playmeee);
}

}  // namespace razmgah
