// Music that obeys the settings, and the sounds of the player's steps, shield and dash.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Animator;
class AudioSource;

// Drives one source of music or ambience.
class SoundManager : public Component {
public:
    static void describe(Schema<SoundManager>& schema);

    void start() override;
    void update() override;

    // One step each, in the next frame, towards `down` and towards `up`.
    void lower_down_voice() { step_volume(&SoundManager::down); }
    void upper_voice() { step_volume(&SoundManager::up); }
    void pitchchange(float target);
    void changetotaltime(float length) { totalTime = length; }

    std::string a = "f";  // "t": obeys the music setting
    std::string b = "f";  // "t" while that keeps it silent
    Ref<AudioSource> Sound;
    float firstvol = 0;
    float down = 0, up = 0;
    float totalTime = 3;    // steps grow until `currentTime` has reached this
    float currentTime = 0;  // each step adds one frame's length
    float pitchsnd = 0;     // the pitch aimed at

private:
    float step_towards(float value, float target);
    TimedRoutine step_volume(float SoundManager::*target);
    TimedRoutine glide_pitch();
};

// Plays the player's run and jump by the state of its animator.
class WalkandRunSND : public Component {
public:
    static void describe(Schema<WalkandRunSND>& schema);

    void update() override;

    void stop();
    void shieldsound();
    void dashsound();

    Ref<Animator> animator;
    Ref<AudioSource> runsnd, jumpsnd, hoversnd;
    std::vector<Ref<AudioSource>> shieldsnd, dashsnd;
};

// The sound of a blow on the fighter's shield, by what that is made of.
class shield_snd : public Component {
public:
    static void describe(Schema<shield_snd>& schema);

    void shieldsoundplay();

    Ref<AudioSource> base_snd;
    std::vector<Sound> sound;   // for the shields 0 and 1
    std::vector<Sound> sound1;  // for 2 and 4
};

// Lets a clip's event or a button play a source on another object.
class playsound : public Component {
public:
    static void describe(Schema<playsound>& schema);

    void Play();

    Ref<AudioSource> playmeee;
};

}  // namespace razmgah
