/*
 * Synthesises single notes and drum strokes, and finds an instrument by its name. Strings and the
 * bell add up dying overtones one by one, winds and bows read a prepared cycle at a wavering pitch
 * and add filtered noise, and drums mix a few short tones. The constant tables are template
 * arguments, so each instrument becomes a plain function that fits a pointer in Instrument. Chance
 * comes from the caller's Random, so the order of draws affects how a sound comes out.
 */
#include "bake/sound_instruments.hpp"

#include <complex>
#include <utility>

#include "bake/sound_tone.hpp"
#include "platform/content/node.hpp"

namespace razmgah {
namespace {

constexpr float highest_overtone = 9000;

struct Strings {
    int count;        // strings to a note, tuned a little apart
    float place;      // where along the string it is set going
    float rolloff;    // how fast the overtones weaken
    float ring;       // seconds in which the fundamental falls to a third
    float dulling;    // how much sooner the overtones die
    float body;       // the main resonance, in Hz
    float stiffness;  // stretches the overtones
    float overhang;   // seconds it sounds on after its written length
};

constexpr Strings tar{2, 0.11F, 0.75F, 0.5F, 0.0011F, 950, 0.00004F, 0.2F};
constexpr Strings setar{1, 0.17F, 0.85F, 0.7F, 0.0008F, 1700, 0.00002F, 0.45F};
constexpr Strings santur{3, 0.13F, 0.9F, 0.8F, 0.0007F, 2300, 0.00018F, 1.1F};
constexpr Strings oud{2, 0.2F, 1.1F, 0.55F, 0.0045F, 320, 0.00002F, 0.15F};

// How a resonance at `centre` favours a frequency.
float resonance(float frequency, float centre) {
    // The gain is 2.5 at the centre, 1.25 an octave to either side and nears 1 far away, so
    // nothing is weakened.
    const float octaves = std::log2(frequency / centre);
    return 1 + 1.5F / (1 + 5 * octaves * octaves);
}

// Adds strength * r^i * sin(w * i) without a sine for each sample: each value follows from the two
// before it as 2r cos(w) * now - r^2 * previous. `fading` is a rate per second and must be above
// 0.
void add_overtone(Samples& samples, float frequency, float strength, float fading) {
    const auto turn = std::polar(std::exp(-double(fading) / sample_rate), 2.0 * pi * frequency / sample_rate);
    const double pull = 2 * turn.real();
    const double drag = std::norm(turn);
    // After 7 / fading seconds the tone has sunk to e^-7, about a thousandth, and the rest is left
    // out.
    const std::size_t count = std::min(samples.size(), sample_count(7 / fading));
    double now = 0;
    double next = strength * turn.imag();
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] += float(now);
        now = std::exchange(next, pull * next - drag * now);
    }
}

template <const Strings& strings>
Samples pluck(float frequency, float seconds, Random& random) {
    Samples samples(sample_count(seconds + strings.overhang));
    for (int string = 0; string < strings.count; ++string) {
        // Spreads the strings evenly round the pitch: three lie at -0.17%, 0 and +0.17%, a single
        // one exactly on it.
        const float tuning = frequency * (1 + 0.0017F * (float(string) - float(strings.count - 1) / 2));
        for (float n = 1; n <= 28 && n * tuning < highest_overtone; ++n) {
            const float overtone = tuning * n * std::sqrt(1 + strings.stiffness * n * n);
            // An overtone with a node where the string is set going stays almost silent: with 0.2
            // for the oud, the fifth gives sin(pi), about 0.
            const float strength = std::sin(pi * n * strings.place) / std::pow(n, strings.rolloff) *
                                   resonance(overtone, strings.body) * random.between(0.7F, 1);
            // The rate of fading rises with pitch: for the tar 440 Hz fades at 2 + 0.48 a second,
            // 4400 Hz at 2 + 4.84.
            add_overtone(samples, overtone, int(n) % 2 ? strength : -strength,
                         1 / strings.ring + overtone * strings.dulling);
        }
    }
    scale_to_peak(samples, 1);
    mix_in(samples, render({.wave = Wave::noise, .length = 0.015F, .bandpass = {strings.body * 2}}, random), 0, 0.15F);
    fade_out(samples, strings.overhang);
    return samples;
}

// A note that lasts as long as breath or bow does.
struct Sustained {
    float rolloff;
    float even;  // the strength of the even overtones
    float body;
    float attack;
    float release;
    // Depth as a share of the frequency: 0.008 sways the pitch by 0.8% either way. sustain() also
    // lets it sway the loudness, ten times as much.
    float vibrato;
    float scoop;  // how far below its pitch a note sets in
    float breath;
    float chorus;  // the strength of a second player, slightly sharp
};

constexpr Sustained ney{2.1F, 0.7F, 900, 0.06F, 0.12F, 0.008F, 0.02F, 0.5F, 0};
constexpr Sustained kamancheh{1.25F, 0.9F, 1250, 0.05F, 0.1F, 0.011F, 0.025F, 0.1F, 0};
constexpr Sustained sorna{1.05F, 0.55F, 1500, 0.02F, 0.05F, 0.005F, 0.035F, 0.08F, 0};
constexpr Sustained horn{1.35F, 1, 620, 0.07F, 0.2F, 0.002F, 0.04F, 0.05F, 0.45F};
constexpr Sustained drone{1.6F, 0.9F, 420, 0.6F, 0.9F, 0.0007F, 0, 0.03F, 0.4F};

constexpr std::size_t cycle_size = 1024;

Samples one_cycle(const Sustained& kind, float frequency) {
    // The extra sample repeats the first, so that read_cycle() can mix with the next one even at
    // the end of the cycle.
    Samples cycle(cycle_size + 1);
    for (int n = 1; n <= 24 && float(n) * frequency < highest_overtone * 0.7F; ++n) {
        const auto order = float(n);
        const float strength =
            (n % 2 ? 1 : kind.even) / std::pow(order, kind.rolloff) * resonance(order * frequency, kind.body);
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            // The phase of n^2 keeps the overtones from peaking all at once, as they would in a
            // sharp pulse.
            cycle[i] += strength * std::sin(2 * pi * order * float(i) / cycle_size + order * order);
        }
    }
    scale_to_peak(cycle, 1);
    return cycle;
}

float read_cycle(const Samples& cycle, double cycles) {
    // `cycles` counts periods and must not be negative: 2.5 gives place 2560, which wraps to 512,
    // the middle of the cycle.
    const double place = cycles * cycle_size;
    const auto whole = std::size_t(place);
    return mix(cycle[whole % cycle_size], cycle[whole % cycle_size + 1], float(place - double(whole)));
}

template <const Sustained& kind>
Samples sustain(float frequency, float seconds, Random& random) {
    const Samples cycle = one_cycle(kind, frequency);
    Samples samples(sample_count(seconds + kind.release));
    Filter air(frequency * 2, 3);
    Filter hiss(3000, 1.2F);
    const float vibrato_rate = random.between(5, 5.8F);
    double cycles = 0;
    float scoop = kind.scoop;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / sample_rate;
        // The vibrato sets in late: nothing up to 0.12 s, all of it from 0.52 s.
        const float waver = std::sin(2 * pi * vibrato_rate * time) * clamp01(time * 2.5F - 0.3F) * kind.vibrato;
        // Halves about every 577 samples; the tiny addend keeps it from sinking into denormal
        // numbers, which can be slow to compute.
        scoop = scoop * 0.9988F + 1e-12F;
        // Summed up step by step, because frequency * time would jump in phase whenever the pitch
        // changes.
        cycles += frequency * (1 + waver - scoop) / sample_rate;
        const float noise = random.between(-1, 1) * kind.breath;
        const float tone = read_cycle(cycle, cycles) + kind.chorus * read_cycle(cycle, cycles * 1.004);
        const float progress = float(i) / float(samples.size());
        const float swell = 0.8F + progress * (1 - progress) + waver * 10;
        samples[i] = (tone + air.band(noise) + 0.2F * hiss.band(noise)) * swell *
                     smooth_step(clamp01(time / kind.attack)) * 0.5F;
    }
    fade_out(samples, kind.release * 1.3);
    return samples;
}

// Random is there only to fit the `note` pointer; a bell draws nothing from it.
Samples bell(float frequency, float seconds, Random&) {
    constexpr Vec2 modes[] = {{1, 0.6F}, {2.005F, 0.2F}, {3.01F, 0.12F}, {4.2F, 0.1F}, {5.43F, 0.05F}};
    Samples samples(sample_count(seconds + 1));
    for (const auto [ratio, strength] : modes) {
        if (frequency * ratio < highest_overtone) add_overtone(samples, frequency * ratio, strength, 2.6F * ratio);
    }
    fade_out(samples, 0.6);
    return samples;
}

struct Drum {
    float deep;  // the pitch of the skin
    float rim;
    float ring;    // seconds
    float jingle;  // the strength of the rings inside the frame
};

constexpr Drum tombak{98, 520, 0.35F, 0};
constexpr Drum daf{72, 310, 0.45F, 0.3F};
constexpr Drum dohol{58, 210, 0.6F, 0};

template <const Drum& drum>
Samples strike(char letter, Random& random) {
    Samples samples;
    const auto add = [&](float gain, const Tone& tone) { mix_in(samples, render(tone, random), 0, gain); };
    // Any letter but D takes the rim branch, where k is struck like T at 0.35 of its force.
    const float force = letter == 'k' ? 0.35F : 1;
    if (letter == 'D') {
        const float deep = drum.deep;
        add(0.7F, {.length = drum.ring, .pitch = {deep * 1.35F, deep, deep, deep * 0.97F, deep * 0.95F}});
        add(0.45F, {.wave = Wave::wood, .length = drum.ring / 2, .pitch = {deep * 2.3F, deep * 2}});
        add(0.25F, {.wave = Wave::noise, .length = 0.05F, .lowpass = {2000, 400}});
    } else {
        add(0.55F * force, {.wave = Wave::wood, .length = 0.1F, .pitch = {drum.rim * random.between(0.97F, 1.03F)}});
        add(0.5F * force, {.wave = Wave::noise, .length = 0.05F, .bandpass = {drum.rim * 5}});
    }
    if (drum.jingle > 0) {
        add(drum.jingle * force, {.wave = Wave::crackle, .length = 0.25F, .pitch = {900}, .bandpass = {6500}, .q = 2});
    }
    return samples;
}

// Rows with a nullptr are drums. Player::sound() tells the kinds apart by whether `stroke` is set,
// so a row must have just one of the two.
constexpr Instrument instruments[] = {
    {"tar", pluck<tar>},
    {"setar", pluck<setar>},
    {"santur", pluck<santur>},
    {"oud", pluck<oud>},
    {"ney", sustain<ney>},
    {"kamancheh", sustain<kamancheh>},
    {"sorna", sustain<sorna>},
    {"horn", sustain<horn>},
    {"drone", sustain<drone>},
    {"bell", bell},
    {"tombak", nullptr, strike<tombak>},
    {"daf", nullptr, strike<daf>},
    {"dohol", nullptr, strike<dohol>},
};

}  // namespace

const Instrument& find_instrument(const Node& name) {
    return instruments[name.index_in(instruments, "instrument")];
}

}  // namespace razmgah
