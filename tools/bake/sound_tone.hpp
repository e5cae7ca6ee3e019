// One layer of a sound effect: a wave with a pitch contour, filters and an envelope.
#pragma once

#include <string>

#include "bake/sound_signal.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/math.hpp"

namespace razmgah {

enum class Wave { sine, saw, square, noise, crackle, metal, wood, voice };

// Frequencies spread evenly over the length of a tone, with glides between them.
using Sweep = std::vector<float>;

struct Tone {
    Wave wave = Wave::sine;
    float length = 0.2F;
    Sweep pitch{440};  // for crackle: pops a second
    float attack = 0.002F;
    float decay = 4;  // how steeply it dies away; 0 holds until the end
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float q = 0.8F;
    Vec2 vibrato;  // rate, depth
    Vec2 tremolo;
    float drive = 0;
    std::string vowels = "a";  // a voice glides through these
    float throat = 1;          // scales the formants: below 1 is a bigger creature
    float rasp = 0.2F;
};

inline constexpr std::string_view known_vowels = "aeioum";

// Peaks at 1.
Samples render(const Tone& tone, Random& random);

}  // namespace razmgah
