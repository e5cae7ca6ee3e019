// A handle to a baked sound.
#pragma once

#include <string>

namespace razmgah {

class Node;
struct Binding;

// Every sound is mono, 16 bits, at this many samples a second.
inline constexpr int sample_rate = 32000;
inline constexpr std::size_t wav_header_size = 44;

struct SoundData {
    std::string path;
    double seconds = 0;
};

// Empty, or a sound that lives as long as the engine.
class Sound {
public:
    Sound() = default;
    explicit Sound(const SoundData& data) : data_(&data) {}

    explicit operator bool() const { return data_ != nullptr; }
    const SoundData* operator->() const { return data_; }
    friend bool operator==(Sound, Sound) = default;

private:
    const SoundData* data_ = nullptr;
};

void read(const Node& node, Sound& sound, const Binding& binding);  // "group/name"

}  // namespace razmgah
