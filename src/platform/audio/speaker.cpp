/*
 * Makes voices heard through OpenAL sources. Each call of follow first adjusts or releases the
 * busy channels, then finds channels for audible voices that are not yet heard, so a channel freed
 * in a call can be used again in the same call. The heard flag, set on start and worked out anew
 * on release, keeps a voice from being started twice. Sound data is loaded at first use and shared
 * by path between channels.
 */
#include "platform/audio/speaker.hpp"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/core/files.hpp"
#include "platform/core/log.hpp"

namespace razmgah {
namespace {

// A crowd that cries out together is no louder than this many of it.
constexpr int most_copies = 3;
// Longer sounds are music, which leaves memory when it stops.
constexpr double longest_kept = 10;

bool audible(const Voice& voice) {
    return !voice.stopped && voice.gain > 0;
}

void adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
}

// A looping source stays in the playing state, so only a one-shot gets here by reaching its end.
bool has_run_out(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace

struct Speaker::Device {
    // If the device did not open, both handles stay null, and the destructor skips what was never
    // made.
    Device(ALCdevice* opened, const ALCint* attributes)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) {
            // The order matters: a context must not be current when it is destroyed, and a device
            // can be closed only once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

std::unique_ptr<Speaker> Speaker::open_default() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return on(std::make_unique<Device>(alcOpenDevice(nullptr), attributes));
}

std::unique_ptr<Speaker> Speaker::open_loopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate, 0};
    return on(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

std::unique_ptr<Speaker> Speaker::on(std::unique_ptr<Device> device) {
    // The one check for failure: without a context the device is destroyed with the argument and
    // the caller gets null. The constructor is private, so make_unique cannot be used.
    return std::unique_ptr<Speaker>(device->context ? new Speaker(std::move(device)) : nullptr);
}

Speaker::Speaker(std::unique_ptr<Device> device) : device_(std::move(device)) {
    // Sources belong to the current context, which Device has set by now.
    for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

Speaker::~Speaker() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds. The
    // context outlives both, as device_ is destroyed after this body.
    for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (auto& [path, name] : buffers_) alDeleteBuffers(1, &name);
}

void Speaker::follow(std::span<const std::shared_ptr<Voice>> voices) {
    for (Channel& channel : channels_) {
        if (!channel.voice) continue;
        if (audible(*channel.voice) && !has_run_out(channel.source)) {
            adjust(channel.source, *channel.voice);
        } else {
            release(channel);
        }
    }
    for (const auto& voice : voices) {
        if (voice->heard || !audible(*voice)) continue;
        if (Channel* channel = channel_for(*voice)) start(*channel, voice);
    }
}

void Speaker::mix_into(std::span<float> samples) {
    // The loopback mix is mono, so the number of floats is also the number of sample frames.
    alcRenderSamplesSOFT(device_->handle, samples.data(), ALCsizei(samples.size()));
}

// A free channel, or else that of the oldest one-shot. Loops are never cut off.
Speaker::Channel* Speaker::channel_for(const Voice& voice) {
    const auto is_copy = [&](const Channel& channel) { return channel.voice && channel.voice->sound == voice.sound; };
    // With three copies playing, a fourth takes the place of the copy that is furthest along, even
    // if other channels are free. If all three are loops the result is null, and the voice is
    // tried again at the next follow.
    const bool crowded = std::ranges::count_if(channels_, is_copy) >= most_copies;
    Channel* oldest = nullptr;
    for (Channel& channel : channels_) {
        if (crowded && !is_copy(channel)) continue;
        if (!channel.voice) return &channel;
        if (!channel.voice->loop && (!oldest || channel.voice->position > oldest->voice->position)) oldest = &channel;
    }
    return oldest;
}

void Speaker::start(Channel& channel, const std::shared_ptr<Voice>& voice) {
    if (channel.voice) release(channel);
    channel.voice = voice;
    voice->heard = true;
    alSourcei(channel.source, AL_BUFFER, ALint(buffer(voice->sound)));
    alSourcei(channel.source, AL_LOOPING, voice->loop);
    // A voice that was silent for a while sets in where its own clock has got to, not at the
    // beginning.
    alSourcef(channel.source, AL_SEC_OFFSET, float(voice->position));
    adjust(channel.source, *voice);
    alSourcePlay(channel.source);
}

void Speaker::release(Channel& channel) {
    alSourceStop(channel.source);
    // Detached here because a buffer in use could not be deleted below.
    alSourcei(channel.source, AL_BUFFER, 0);
    // Emptying the channel first marks it as free and keeps plays_it from counting it. A voice
    // that is pushed out while audible stays marked as heard, so it does not come back.
    const auto voice = std::move(channel.voice);
    // A voice that was only muted or out of range comes back when it is audible again.
    voice->heard = audible(*voice);

    const auto plays_it = [&](const Channel& other) { return other.voice && other.voice->sound == voice->sound; };
    if (voice->sound->seconds > longest_kept && std::ranges::none_of(channels_, plays_it)) {
        // A 12-second sound on two channels keeps its buffer until the second of them is released.
        alDeleteBuffers(1, &buffers_[voice->sound->path]);
        buffers_.erase(voice->sound->path);
    }
}

unsigned Speaker::buffer(Sound sound) {
    // A new entry starts at 0, which OpenAL never hands out as the name of a generated buffer, so
    // 0 means not loaded yet.
    ALuint& name = buffers_[sound->path];
    if (name) return name;
    alGenBuffers(1, &name);
    if (const auto file = read_file(sound->path); file && file->size() > wav_header_size) {
        // The header is skipped unread; the rest is taken as 16-bit mono at the fixed rate.
        alBufferData(name, AL_FORMAT_MONO16, file->data() + wav_header_size, ALsizei(file->size() - wav_header_size),
                     sample_rate);
    } else {
        log_warning("cannot read {}", sound->path);
    }
    return name;
}

}  // namespace razmgah
