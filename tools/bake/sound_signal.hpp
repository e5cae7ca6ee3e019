// Runs of samples, and the filters and finishing steps that all sounds share.
#pragma once

#include <vector>

#include "platform/audio/sound.hpp"

namespace razmgah {

using Samples = std::vector<float>;

inline std::size_t sample_count(double seconds) {
    return std::size_t(seconds * sample_rate + 0.5);
}

// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    Filter() = default;
    Filter(float frequency, float q) { tune(frequency, q); }

    void tune(float frequency, float q);

    float low(float input) { return step(input).low; }
    float band(float input) { return step(input).band * damping_; }
    float high(float input) { return step(input).high; }

private:
    struct Outputs {
        float low, band, high;
    };

    Outputs step(float input) {
        const float high = (input - (damping_ + rate_) * band_ - low_) * scale_;
        const float band = rate_ * high + band_;
        const float low = rate_ * band + low_;
        // The tiny offset keeps a dying signal out of the denormal numbers, which are very slow.
        band_ = rate_ * high + band + 1e-18F;
        low_ = rate_ * band + low;
        return {low, band, high};
    }

    float rate_ = 0;
    float damping_ = 1;
    float scale_ = 1;
    float band_ = 0;
    float low_ = 0;
};

// Grows `mix` as needed.
void mix_in(Samples& mix, const Samples& part, double at_seconds, float gain);
void scale_to_peak(Samples& samples, float peak);
void fade_out(Samples& samples, double seconds);
// Like a tape run faster: shorter and higher.
Samples at_speed(const Samples& samples, float speed);
// Adds reverberation that dies away in `seconds`.
void add_room(Samples& samples, float amount, float seconds);
// Removes the rumble that no speaker can play.
void remove_rumble(Samples& samples);
// Folds whatever rings on past the end of a loop back onto its start.
void wrap_round(Samples& samples, std::size_t length);
void trim_silence(Samples& samples);
// Brings the loudest stretch of `window` seconds to a level in dB, as far as that is possible without clipping.
void set_level(Samples& samples, float level, double window);

}  // namespace razmgah
