/*
 * Measures, mixes and finishes whole runs of samples, mostly in place. The private helpers find a
 * run's peak or loudness, or bend its samples, and the public functions build on them. Filters and
 * delay lines remember what went before, so samples must pass through them in order. Several
 * functions change a run's length, some to make room for a tail.
 */
#include "bake/sound_signal.hpp"

#include "platform/core/math.hpp"

namespace razmgah {
namespace {

constexpr float butterworth = 0.707F;

float peak_of(const Samples& samples) {
    // Starting above zero lets callers divide by the peak of an empty or silent run.
    float peak = 1e-9F;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void add_echoes(const Samples& dry, Samples& wet, std::size_t delay, float seconds) {
    // Makes the trips round the line add up to a fall to a thousandth after `seconds`: if one trip
    // takes a tenth of that time, the factor is about 0.5.
    const float feedback = std::pow(0.001F, float(delay) / sample_rate / seconds);
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at];
        dulled = mix(dulled, line[at], 0.6F);
        line[at] = dry[i] + dulled * feedback + 1e-18F;
    }
}

void diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    std::size_t at = 0;
    for (float& sample : samples) {
        // An all-pass: a lone 1 comes out as -0.6, then 0.64 and 0.384, `delay` samples apart,
        // which smears echoes without favouring any frequency.
        const float stored = sample + 0.6F * line[at];
        sample = line[at] - 0.6F * stored;
        line[at] = stored;
        if (++at == delay) at = 0;
    }
}

// The ear makes little of the bass, and so does this measure.
float loudness(const Samples& samples, std::size_t window) {
    Filter weighting(100, 0.5F);
    // Running totals from 0, so that the energy of a window is the difference of two entries.
    std::vector<double> energy{0};
    for (const float sample : samples) {
        const double weighted = weighting.high(sample);
        energy.push_back(energy.back() + weighted * weighted);
    }
    double most = 1e-18;
    for (std::size_t end = 0; end < energy.size(); ++end) {
        most = std::max(most, energy[end] - energy[end - std::min(end, window)]);
    }
    return float(std::sqrt(most / double(window)));
}

// Leaves quiet samples alone and bends the loud ones under a ceiling.
float softly_limited(float sample) {
    constexpr float knee = 0.55F;
    constexpr float room = 0.34F;
    const float excess = std::abs(sample) - knee;
    // The curve leaves the knee with slope 1, so there is no kink, and stays within 0.55 + 0.34 =
    // 0.89; 1.1 becomes about 0.86.
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

void Filter::tune(float frequency, float q) {
    // The tangent runs away near half the sample rate, hence the cap. The filter's memory is kept,
    // so it can be retuned in mid-sound.
    rate_ = std::tan(pi * std::min(frequency / sample_rate, 0.47F));
    damping_ = 1 / q;
    scale_ = 1 / (1 + rate_ * (rate_ + damping_));
}

void mix_in(Samples& mix, const Samples& part, double at_seconds, float gain) {
    const std::size_t start = sample_count(std::max(at_seconds, 0.0));
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void scale_to_peak(Samples& samples, float peak) {
    const float gain = peak / peak_of(samples);
    for (float& sample : samples) sample *= gain;
}

void fade_out(Samples& samples, double seconds) {
    const std::size_t count = std::min(sample_count(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= smooth_step(float(i) / float(count));
}

Samples at_speed(const Samples& samples, float speed) {
    Samples result;
    // Each place needs a next sample to blend with: five samples at speed 1.5 are read at 0, 1.5
    // and 3. The speed must be above 0.
    for (double place = 0; place + 1 < double(samples.size()); place += speed) {
        const auto whole = std::size_t(place);
        result.push_back(mix(samples[whole], samples[whole + 1], float(place - double(whole))));
    }
    return result;
}

void add_room(Samples& samples, float amount, float seconds) {
    samples.resize(samples.size() + sample_count(seconds));
    Samples wet(samples.size());
    for (const std::size_t delay : {811, 929, 1031, 1153, 1277, 1399, 1523, 1669}) {
        add_echoes(samples, wet, delay, seconds);
    }
    for (const std::size_t delay : {401, 251, 163, 59}) diffuse(wet, delay);
    Filter thinning(200, butterworth);
    for (float& sample : wet) sample = thinning.high(sample);
    mix_in(samples, wet, 0, amount / 4);
}

void remove_rumble(Samples& samples) {
    samples.resize(samples.size() + sample_count(0.1));
    Filter filter(35, butterworth);
    for (float& sample : samples) sample = filter.high(sample);
}

void wrap_round(Samples& samples, std::size_t length) {
    // A long tail goes round more than once: with a length of 4, samples 4 and 8 both land on 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trim_silence(Samples& samples) {
    const float floor = peak_of(samples) * 0.002F;
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    fade_out(samples, 0.008);
}

void set_level(Samples& samples, float level, double window) {
    constexpr float highest_peak = 1.1F;  // before the limiter
    const float wanted = std::pow(10.0F, level / 20) / loudness(samples, sample_count(window));
    // The cap on the peak wins, so a spiky sound may stay quieter than `level` asks.
    const float gain = std::min(wanted, highest_peak / peak_of(samples));
    for (float& sample : samples) sample = softly_limited(sample * gain);
}

}  // namespace razmgah
