/*
 * Turns a tone's description into samples. An oscillator makes the raw wave one sample at a time
 * while the pitch glides, and a voice is then shaped into vowels by three resonant filters. The
 * tone's own filters, its envelope and its distortion follow in that order, and the result is
 * scaled to a peak of 1. Sweeps are read by progress, from 0 to 1, so they stretch with the tone's
 * length.
 */
#include "bake/sound_tone.hpp"

#include <array>
#include <span>

namespace razmgah {
namespace {

// Sweeps and envelopes move on once in this many samples.
constexpr std::size_t block = 8;

using Formants = std::array<float, 3>;
// In the order of `known_vowels`.
constexpr Formants vowel_formants[] = {{730, 1150, 2500}, {520, 1800, 2500}, {300, 2250, 3000},
                                       {520, 860, 2450},  {320, 760, 2300},  {250, 1050, 2200}};
constexpr Formants formant_gains{1, 0.8F, 0.45F};

// The overtones of struck things, as multiples of the lowest.
constexpr float metal_modes[] = {1, 1.51F, 2.09F, 2.76F, 3.42F, 4.37F, 5.4F, 6.83F};
// Modes must be listed in rising order, since `struck` stops at the first that is too high.
constexpr float wood_modes[] = {1, 1.59F, 2.3F, 3.65F};

float glide(const Sweep& sweep, float progress) {
    const float place = progress * float(sweep.size() - 1);
    const auto from = std::size_t(place);
    const std::size_t to = std::min(from + 1, sweep.size() - 1);
    // Glides by equal ratios, as the ear hears pitch: halfway from 200 to 800 is 400. Entries must
    // be above 0, and a sweep of one entry stays constant.
    return sweep[from] * std::pow(sweep[to] / sweep[from], place - float(from));
}

float wobble(Vec2 rate_and_depth, std::size_t sample) {
    return rate_and_depth.y * std::sin(2 * pi * rate_and_depth.x * float(sample) / sample_rate);
}

// A sawtooth whose corner is rounded against aliasing. Phase and step are in cycles.
float saw_at(float phase, float step) {
    // Both corrections are zero except within one step of the corner. At phase 0 the plain ramp
    // gives -1 and `after` adds 1, so the jump passes through 0.
    const float after = std::max(1 - phase / step, 0.0F);
    const float before = std::max(1 - (1 - phase) / step, 0.0F);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    Oscillator(const Tone& tone, Random& random) : tone_(tone), random_(random) {}

    float next(float frequency, float progress) {
        step_ = frequency * jitter_ / sample_rate;
        const double before = cycles_;
        cycles_ += step_;
        const auto phase = float(cycles_ - std::floor(cycles_));
        switch (tone_.wave) {
            case Wave::sine: return std::sin(2 * pi * phase);
            case Wave::saw: return saw_at(phase, step_);
            // Two saws half a cycle apart cancel each other's slope: -1 at phase 0.25, 1 at phase
            // 0.75.
            case Wave::square: return saw_at(phase, step_) - saw_at(std::fmod(phase + 0.5F, 1.0F), step_);
            case Wave::noise: return noise();
            case Wave::crackle: return crackle();
            case Wave::metal: return struck(metal_modes, progress);
            case Wave::wood: return struck(wood_modes, progress);
            case Wave::voice: return throat(phase, std::floor(before) != std::floor(cycles_));
        }
        return 0;
    }

private:
    float noise() { return random_.between(-1, 1); }

    float crackle() {
        // A pop starts with a chance of `step_` per sample, which averages `frequency` pops a
        // second. Between pops the strength halves about every 46 samples.
        strength_ = random_.between(0, 1) < step_ ? random_.between(0.2F, 1) : strength_ * 0.985F + 1e-9F;
        return strength_ * noise();
    }

    // The higher an overtone, the sooner it dies.
    float struck(std::span<const float> modes, float progress) const {
        float sum = 0;
        for (const float mode : modes) {
            if (mode * step_ > 0.45F) break;
            // Uses the unwrapped cycle count, because a mode such as 1.51 would jump if the phase
            // were wrapped at each whole cycle.
            sum += float(std::sin(2 * pi * cycles_ * mode)) * std::exp(-progress * mode) / std::sqrt(mode);
        }
        return sum;
    }

    // No two cycles of a voice are alike, and the rougher it is the more they differ.
    float throat(float phase, bool new_cycle) {
        if (new_cycle) {
            // Drawn once a cycle and used from the next step on. With a rasp of 0.2 the pitch
            // strays by up to 2.6%.
            jitter_ = 1 + noise() * (0.008F + 0.09F * tone_.rasp);
            strength_ = noise() * tone_.rasp * 0.7F;
        }
        return saw_at(phase, step_) * (1 + strength_) + noise() * (0.1F + tone_.rasp) * phase;
    }

    const Tone& tone_;
    Random& random_;
    double cycles_ = 0;
    float step_ = 0;
    float jitter_ = 1;
    float strength_ = 0;
};

void apply_filter(Samples& samples, const Sweep& sweep, float q, float (Filter::*output)(float)) {
    // An empty sweep means that this filter is off.
    if (sweep.empty()) return;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % block == 0) filter.tune(glide(sweep, float(i) / float(samples.size())), q);
        samples[i] = (filter.*output)(samples[i]);
    }
}

Samples spoken(const Samples& buzz, const Tone& tone) {
    Samples speech;
    for (std::size_t formant = 0; formant < formant_gains.size(); ++formant) {
        Sweep sweep;
        for (const char vowel : tone.vowels) {
            // Each letter must be among `known_vowels`, as its position there picks the row. "ai"
            // moves the lowest formant from 730 down to 300.
            sweep.push_back(vowel_formants[known_vowels.find(vowel)][formant] * tone.throat);
        }
        Samples resonance = buzz;
        apply_filter(resonance, sweep, 5 + 3 * float(formant), &Filter::band);
        mix_in(speech, resonance, 0, formant_gains[formant]);
    }
    return speech;
}

void apply_envelope(Samples& samples, const Tone& tone) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / sample_rate;
        // Runs from 0 at the end of the attack to 1 at the end of the tone, so a decay of 4 falls
        // to about 0.018 whatever the length. The attack must be above 0 and shorter than the
        // tone.
        const float fall = clamp01((time - tone.attack) / (tone.length - tone.attack));
        samples[i] *=
            smooth_step(clamp01(time / tone.attack)) * std::exp(-tone.decay * fall) * (1 + wobble(tone.tremolo, i));
    }
    // Even a tone with no decay fades over its last quarter, and so ends without a click.
    fade_out(samples, tone.length / 4);
}

}  // namespace

Samples render(const Tone& tone, Random& random) {
    Samples samples(sample_count(tone.length));
    Oscillator oscillator(tone, random);
    float frequency = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float progress = float(i) / float(samples.size());
        if (i % block == 0) frequency = glide(tone.pitch, progress) * (1 + wobble(tone.vibrato, i));
        samples[i] = oscillator.next(frequency, progress);
    }
    if (tone.wave == Wave::voice) samples = spoken(samples, tone);
    apply_filter(samples, tone.lowpass, tone.q, &Filter::low);
    apply_filter(samples, tone.highpass, tone.q, &Filter::high);
    apply_filter(samples, tone.bandpass, tone.q, &Filter::band);
    apply_envelope(samples, tone);
    if (tone.drive > 0) {
        // The drive is the peak that goes into tanh, however loud the filters left the tone. At 3,
        // the peak flattens to 0.995 while a sample a third as high reaches 0.76. Coming after the
        // envelope, this distorts the loud start more than the tail.
        scale_to_peak(samples, tone.drive);
        for (float& sample : samples) sample = std::tanh(sample);
    }
    scale_to_peak(samples, 1);
    return samples;
}

}  // namespace razmgah
