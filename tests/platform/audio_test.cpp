/*
 * Listens to what the game would play and measures it, and checks the baked sound files
 * themselves. open_loopback() lets the tests take the mixed samples back through listen(), and
 * strength() and upward_crossings() turn them into loudness and pitch. Comparisons are made
 * against a plain sound, so they do not depend on the clip's own level. One test opens no output
 * at all and follows only whether a source is playing.
 */
#include "platform/audio/audio.hpp"

#include <cstring>

#include "platform/audio/audio_source.hpp"
#include "platform/core/files.hpp"
#include "platform/scene/wired_event.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Samples = std::vector<float>;

// The root of the mean square, which halves when the volume halves. The samples must not be empty,
// for the mean divides by their number.
float strength(const Samples& samples) {
    float energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / float(samples.size()));
}

// Counts the steps from below zero to zero or above. Played at half the pitch, a sound makes about
// half as many in the same time.
float upward_crossings(const Samples& samples) {
    float count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

class AudioTest : public Stage {
protected:
    // What the next frame's sounds come to, once the last ones have died away.
    Samples hear(double seconds = 0.08) {
        run_frames(1);
        engine.audio().listen(0.02);
        return engine.audio().listen(seconds);
    }
};

TEST_F(AudioTest, VolumePitchAndDistanceAreHeard) {
    engine.audio().open_loopback();
    stage("- {name: Bell, AudioSource: {clip: ui/notice, range: 10}}");
    AudioSource& bell = the<AudioSource>();
    const auto ring = [&](float volume, float pitch, float apart) {
        // Stopping and listening once lets the previous ring fade, so it cannot add to the next
        // measurement.
        bell.stop();
        hear();
        bell.volume = volume;
        bell.pitch = pitch;
        bell.object().position = {apart, 0};
        bell.play();
        return hear();
    };
    const Samples plain = ring(1, 1, 0);
    ASSERT_GT(strength(plain), 0.01);
    EXPECT_NEAR(strength(ring(0.5F, 1, 0)) / strength(plain), 0.5, 0.03);
    EXPECT_NEAR(upward_crossings(ring(1, 0.5F, 0)) / upward_crossings(plain), 0.5, 0.05);
    // At 7.5 of a range of 10 half the strength is left, where a straight fall from the centre
    // would leave a quarter. Beyond the range, at 11, nothing is heard.
    EXPECT_NEAR(strength(ring(1, 1, 7.5F)) / strength(plain), 0.5, 0.03);
    EXPECT_LT(strength(ring(1, 1, 11)), 1e-4);
}

TEST_F(AudioTest, ALoopSurvivesMutingAndACrowdButNotItsObject) {
    engine.audio().open_loopback();
    stage("- {name: Music, AudioSource: {clip: music/boss, loop: true, play_on_enable: true}}");
    EXPECT_GT(strength(hear()), 0.01);
    the<AudioSource>().volume = 0;
    EXPECT_LT(strength(hear()), 1e-3);
    the<AudioSource>().volume = 1;
    // A hundred short sounds at once compete with the music; the loop must still be playing when
    // they have died away.
    for (int i = 0; i < 100; ++i) engine.audio().play(engine.audio().find(Node("ui/tick")));
    hear(1);
    EXPECT_GT(strength(hear()), 0.01);
    // An empty stage removes the object, and its loop must end with it.
    stage("[]");
    EXPECT_LT(strength(hear()), 1e-3);
}

TEST_F(AudioTest, OneShotsOutliveTheirObjectAndNeedNone) {
    engine.audio().open_loopback();
    stage("- {name: Bell, AudioSource: {clip: ui/notice, play_on_enable: true}}");
    object("Bell").destroy();
    EXPECT_GT(strength(hear()), 0.01);
    hear(3);

    WiredEvent event;
    // The event hangs on the scene's root, which has no AudioSource. A misspelled clip is refused
    // when the text is read, before anything is fired.
    read(Node("play ui/notice"), event, {scene().root()});
    event.fire();
    EXPECT_GT(strength(hear()), 0.01);
    EXPECT_THAT([&] { read(Node("play ui/notise"), event, {scene().root()}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("ui/notice")));
}

TEST_F(AudioTest, PlayingFollowsRealTimeAndPitchWithoutADevice) {
    stage("- {name: Horn, AudioSource: {clips: [level/win], pitch: 2}}");
    AudioSource& horn = the<AudioSource>();
    EXPECT_FALSE(horn.is_playing());
    clock().time_scale = 0;
    horn.play();
    // Double pitch halves the playing time. The test stops 0.05 s before that end and then 0.05 s
    // after it, with the game's clock standing still, so real time must be what counts.
    run(horn.clip->seconds / 2 - 0.05);
    EXPECT_TRUE(horn.is_playing());
    run(0.1);
    EXPECT_FALSE(horn.is_playing());
}

// A one-shot runs from silence to silence, so it has to pass the same test as a loop.
TEST(BakedSounds, NoneClipsOrJumpsAtItsSeam) {
    const auto paths = files_below(baked_directory() + "/sounds", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string bytes = read_file(path)->substr(wav_header_size);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The samples are negated as int, so even -32768 has a positive counterpart. The peak must
        // be loud enough to hear and stay clear of the 16-bit limit of 32767.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1500), testing::Lt(31000)));

        // The largest step between neighbours near the end of the sound, taken as at least 30 so
        // that a silent ending does not make the test too strict. The jump from the last sample
        // back to the first may be twice that, so 60 after silence.
        int usual_step = 30;
        for (std::size_t i = 1; i < 64; ++i) {
            const std::size_t back = samples.size() - i;
            usual_step = std::max(usual_step, std::abs(samples[back] - samples[back - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * usual_step);
    }
}

}  // namespace
}  // namespace razmgah
