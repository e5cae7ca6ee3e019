// One playing of a sound. It runs on the engine's clock; a device, if there is one, only follows it.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/scene/ref.hpp"

namespace razmgah {

class AudioSource;

struct Voice {
    Sound sound;
    Ref<AudioSource> source;  // while it lives, it sets the gain and the pitch
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float detune = 1;     // this playing's share of the source's pitch variation
    double position = 0;  // seconds into the sound
    bool stopped = false;
    bool heard = false;  // a device has started it

    bool playing() const { return !stopped && position < sound->seconds; }
};

}  // namespace razmgah
