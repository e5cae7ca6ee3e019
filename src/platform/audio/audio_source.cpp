/*
 * Turns a source's settings into one Voice at a time, which it shares with the sound service.
 * Playing marks the former voice as stopped, asks the service for a new one and steers it at once,
 * so that its first gain and pitch are already right. Later calls of steer work them out again
 * from the present settings.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio.hpp"
#include "platform/audio/voice.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float lowest_pitch = 0.05F;

// Full over the nearer half of the range, then falling to nothing.
float nearness(float apart, float range) {
    // With a range of 10, a distance of 5 or less gives 1, 7.5 gives 0.5 and 10 or more gives 0.
    // The range must not be 0.
    return clamp01(2 * (1 - apart / range));
}

}  // namespace

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip);
    schema.field("clips", &AudioSource::clips);
    schema.field("volume", &AudioSource::volume);
    schema.field("pitch", &AudioSource::pitch);
    schema.field("pitch_variation", &AudioSource::pitch_variation);
    schema.field("range", &AudioSource::range);
    schema.field("loop", &AudioSource::loop);
    schema.field("play_on_enable", &AudioSource::play_on_enable);
    schema.operation("play", &AudioSource::play);
    schema.operation("stop", &AudioSource::stop);
}

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

void AudioSource::on_disable() {
    if (voice_ && voice_->loop) stop();
}

void AudioSource::play() {
    stop();
    // A loop begun on a source that is not running would have no on_disable ahead to end it.
    // One-shots may still start.
    if (loop && !running()) return;
    Audio& audio = engine().audio();
    if (!clips.empty()) clip = audio.random.pick(clips);
    voice_ = audio.play(clip);
    if (!voice_) return;
    voice_->source = this;
    voice_->loop = loop;
    // Drawn once for each playing and kept in the voice: a variation of 0.1 gives a factor between
    // 0.9 and 1.1, which steer applies every time.
    voice_->detune = 1 + audio.random.between(-pitch_variation, pitch_variation);
    steer(*voice_);
}

void AudioSource::stop() {
    if (voice_) voice_->stopped = true;
}

bool AudioSource::is_playing() const {
    return voice_ && voice_->playing();
}

void AudioSource::steer(Voice& voice) const {
    voice.gain = clamp01(volume);
    if (range > 0) voice.gain *= nearness(distance(object().world_position(), engine().audio().listener), range);
    voice.pitch = std::max(lowest_pitch, pitch * voice.detune);
}

}  // namespace razmgah
