// The band: plucked and struck strings, winds and bows, and drums.
#pragma once

#include <string_view>

#include "bake/sound_signal.hpp"
#include "platform/clock/random.hpp"

namespace razmgah {

// Either `note` or `stroke` is set.
struct Instrument {
    std::string_view name;
    Samples (*note)(float frequency, float seconds, Random& random) = nullptr;
    Samples (*stroke)(char letter, Random& random) = nullptr;
};

// D is the deep stroke in the middle of the skin, T the sharp one at the rim, k a light finger.
inline constexpr std::string_view drum_strokes = "DTk";

const Instrument& find_instrument(const Node& name);

}  // namespace razmgah
