// Plays a sound from a scene object.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

struct Voice;

// A one-shot goes on to its end when its object is hidden or destroyed; a loop stops with its object.
class AudioSource : public Component {
public:
    static void describe(Schema<AudioSource>& schema);

    void on_enable() override;
    void on_disable() override;

    // Starts from the beginning, also when already playing.
    void play();
    void stop();
    // The same with and without a sound device.
    bool is_playing() const;

    // The service's side: passes the present volume and pitch on to a voice of this source.
    void steer(Voice& voice) const;

    Sound clip;
    std::vector<Sound> clips;  // if there are any, each play makes one of them the clip
    float volume = 1;
    float pitch = 1;
    float pitch_variation = 0;  // each play is up to this fraction higher or lower
    float range = 0;            // silent this far from the listener; 0 is heard everywhere
    bool loop = false;
    bool play_on_enable = false;

private:
    std::shared_ptr<Voice> voice_;
};

// For a source that content may have left out.
inline void play(AudioSource* source) {
    if (source) source->play();
}

}  // namespace razmgah
