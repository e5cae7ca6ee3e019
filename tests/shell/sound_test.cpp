/*
 * Checks the music's switch, its gradual changes of volume and pitch, and when the hero's steps
 * are heard. The step tests drive the hero with keys and buttons and read the RunSound source.
 */
#include "shell/sound.hpp"

#include "platform/audio/audio_source.hpp"
#include "shell/keys/settings.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

using Sounds = HeroStage;

TEST_F(Sounds, MusicObeysItsSwitchAndStepsTowardsItsTargets) {
    save().set(keys::music, keys::setting_off);
    stage("[{AudioSource: {volume: 0.8}, SoundManager: {a: t, Sound: ., down: 0.2}}]");
    const auto& source = the<AudioSource>();
    EXPECT_EQ(source.volume, 0);
    save().set(keys::music, keys::setting_on);
    run_frames(1);
    // The volume of 0.8 set in the scene survives the silence and returns with the switch.
    EXPECT_FLOAT_EQ(source.volume, 0.8F);

    the<SoundManager>().lower_down_voice();
    run(1);
    // The way from 0.8 down to 0.2 is 0.6, cut into 180 steps. One step is made in the second that
    // runs, giving about 0.7967.
    EXPECT_NEAR(source.volume, 0.8 - 0.6 / 180, 1e-4);

    the<SoundManager>().changetotaltime(0.1F);
    the<SoundManager>().pitchchange(0.5F);
    run(2);
    EXPECT_FLOAT_EQ(source.pitch, 0.5F);
}

TEST_F(Sounds, StepsAreHeardOnlyWhileTheHeroRunsOnTheGround) {
    stage_hero(4);
    const auto& steps = get<AudioSource>("RunSound");
    engine.input().key_down(*scancode_named("D"));
    run(0.2);
    EXPECT_TRUE(steps.is_playing());

    clock().time_scale = 0;
    // D stays held throughout, so it is the stopped time that silences the steps, and later the
    // jump.
    run(0.1);
    EXPECT_FALSE(steps.is_playing());
    clock().time_scale = 1;

    tap("Jump");
    EXPECT_TRUE(get<AudioSource>("JumpSound").is_playing());
    run(0.5);
    EXPECT_FALSE(steps.is_playing());
    run(0.7);
    EXPECT_TRUE(steps.is_playing());
}

TEST_F(Sounds, NoStepsAreHeardThroughASwingOrAThrowThatFollowsARun) {
    struct Case {
        int hero;
        std::vector<std::string_view> buttons;  // pressed one after another, a swing apart
    };
    const Case cases[] = {
        {4, {"Light"}}, {4, {"Heavy", "Heavy"}}, {1, {"Ability"}}, {3, {"Ability"}}, {6, {"Ability"}}};
    for (const auto& [hero, buttons] : cases) {
        stage_hero(hero);
        const auto& steps = get<AudioSource>("RunSound");
        for (const std::string_view button : buttons) {
            // The pause lets the previous swing or throw end before the next run begins.
            run(2.5);
            engine.input().key_down(*scancode_named("D"));
            run(0.3);
            engine.input().key_up(*scancode_named("D"));
            // The steps must still sound after the key is released, or the silence checked below
            // would prove nothing about the button.
            ASSERT_TRUE(steps.is_playing()) << hero;
            tap(button);
            run(0.1);
            EXPECT_FALSE(steps.is_playing()) << "hero " << hero << ", " << button;
        }
    }
}

}  // namespace
}  // namespace razmgah
