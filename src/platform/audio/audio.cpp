/*
 * Keeps the list of playing voices and hands it to a speaker, if one is open. find() looks sounds
 * up among the baked files, play() adds a voice, and update() steers, passes on, advances and
 * drops the voices. Without a speaker voices still run their course, so the rest of the program
 * need not care.
 */
#include "platform/audio/audio.hpp"

#include <filesystem>
#include <future>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/speaker.hpp"
#include "platform/audio/voice.hpp"
#include "platform/core/files.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {
namespace {

NameMap<SoundData> baked_sounds() {
    constexpr std::string_view extension = ".wav";
    const std::string folder = baked_directory() + "/sounds/";
    NameMap<SoundData> sounds;
    for (const std::string& path : files_below(folder, extension)) {
        // What follows the header is 16-bit samples, two bytes each, so the length is known
        // without decoding the file.
        const double samples = (double(std::filesystem::file_size(path)) - wav_header_size) / sizeof(std::int16_t);
        // The path below the folder without its extension: "ui/click.wav" is named "ui/click".
        const std::string name = path.substr(folder.size(), path.size() - folder.size() - extension.size());
        // A file with nothing after its header is left out, so a sound's length is above 0, as the
        // fmod in advance() needs.
        if (samples > 0) sounds[name] = {path, samples / sample_rate};
    }
    return sounds;
}

void advance(Voice& voice, float real_seconds) {
    voice.position += real_seconds * voice.pitch;
    // A loop of 1 s that reaches 1.25 goes on from 0.25, so no time is lost at the seam.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.sound->seconds);
}

}  // namespace

// A sound server can take a good part of a second to answer, so it is asked on another thread.
struct Audio::Opening {
    std::future<std::unique_ptr<Speaker>> speaker = std::async(std::launch::async, Speaker::open_default);
};

Audio::Audio() = default;
// Defined here, where Opening is a complete type and its unique_ptr can delete it.
Audio::~Audio() = default;

void Audio::open_device() {
    // Does nothing while a request is under way or a speaker is open.
    if (!opening_ && !speaker_) opening_ = std::make_unique<Opening>();
}

void Audio::open_loopback() {
    speaker_.reset();
    speaker_ = Speaker::open_loopback();
}

std::vector<float> Audio::listen(double seconds) {
    // The samples start at zero, so without a speaker the result is silence of the length asked
    // for.
    std::vector<float> samples(std::size_t(seconds * sample_rate));
    if (speaker_) speaker_->mix_into(samples);
    return samples;
}

Sound Audio::find(const Node& name) {
    if (sounds_.empty()) sounds_ = baked_sounds();
    const auto found = sounds_.find(name.text());
    if (found == sounds_.end()) name.fail_unknown("sound", names_in(sounds_));
    return Sound(found->second);
}

std::shared_ptr<Voice> Audio::play(Sound sound) {
    // The list and the caller share the voice, so the caller's pointer stays valid after update()
    // drops it.
    return sound ? voices_.emplace_back(std::make_shared<Voice>(Voice{sound})) : nullptr;
}

void Audio::update(float real_seconds) {
    // A wait of zero seconds just asks whether the answer is there, so the frame does not stall.
    if (opening_ && opening_->speaker.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        speaker_ = opening_->speaker.get();
        opening_.reset();
        if (!speaker_) log_warning("no sound device; playing in silence");
    }
    for (const auto& voice : voices_) {
        if (voice->source) {
            voice->source->steer(*voice);
        } else if (voice->loop) {
            // A loop whose source is gone would never end by itself; a sound that plays once may
            // finish.
            voice->stopped = true;
        }
    }
    // Comes before the voices move on and are dropped, so the speaker sees a new voice at its
    // starting position and a stopped one before it leaves the list.
    if (speaker_) speaker_->follow(voices_);
    for (const auto& voice : voices_) advance(*voice, real_seconds);
    std::erase_if(voices_, [](const auto& voice) { return !voice->playing(); });
}

void read(const Node& node, Sound& sound, const Binding& binding) {
    sound = binding.engine().audio().find(node);
}

}  // namespace razmgah
