/*
 * Checks how one scene gives way to another: the fade from black, the loading screen with its wait
 * of three seconds, and loading by index with a progress bar. A load asked for through the fader
 * is made only after the wait, so the tests read the scene's name just before and just after it is
 * due.
 */
#include "shell/scene_change.hpp"

#include "platform/ui/image.hpp"
#include "shell/keys/run.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using SceneChange = Stage;

TEST_F(SceneChange, ASceneStartsBlackAndWithoutAPerk) {
    save().set(keys::perk, 3);
    stage("[{use: fader}]");
    EXPECT_EQ(save().get(keys::perk), keys::no_perk);
    EXPECT_GT(the<Image>().color.a, 0.9F);
    run(1.1);
    EXPECT_EQ(the<Image>().color.a, 0);
}

TEST_F(SceneChange, TheLoadingScreenWaitsThreeSecondsAndOutlivesTheScene) {
    stage("[{use: loading_screen}, {use: fader, mainmenu: {}}]");
    // This reference is used after the scene has changed, which works only because the loading
    // screen outlives the scene.
    const LOADING& loading = the<LOADING>();
    the<mainmenu>().mainmenu1();
    run(2.9);
    EXPECT_TRUE(loading.slider->object().active());
    EXPECT_EQ(loading.slider->fill_amount, 0);
    EXPECT_EQ(scene().name(), "stage");
    // By the moment the menu is in, its buttons can be touched.
    for (int frame = 0; frame < 30 && scene().name() == "stage"; ++frame) run_frames(1);
    EXPECT_EQ(scene().name(), "menu");
    EXPECT_FALSE(loading_screen_is_up(scene()));
    EXPECT_FALSE(loading.slider->object().active());

    // A scene that does not exist leaves the menu in place, and the loading screen must still go
    // away.
    the<SceneFader>().fadeto("nowhere");
    run(3.2);
    EXPECT_EQ(scene().name(), "menu");
    EXPECT_FALSE(loading.slider->object().active());
}

TEST_F(SceneChange, OfTwoLoadsUnderWayOnlyTheLaterIsMade) {
    stage("[{use: loading_screen}, {use: fader}]");
    const LOADING& loading = the<LOADING>();
    the<SceneFader>().fadeto("w1");
    run(2);
    the<SceneFader>().fadeto("menu");
    // At 3.2 seconds the first load would have been made, but the second, asked for at 2, is due
    // only at 5.
    run(1.2);
    EXPECT_EQ(scene().name(), "stage");
    EXPECT_TRUE(loading.slider->object().active());
    run(2);
    EXPECT_EQ(scene().name(), "menu");
    run(3);
    EXPECT_EQ(scene().name(), "menu");
    EXPECT_FALSE(loading.slider->object().active());
}

TEST_F(SceneChange, LoadingByIndexShowsItsProgress) {
    stage("[{name: Bar, active: false, Slider: {}}, {levelloader: {loadingscreen: Bar, slider: Bar}}]");
    the<levelloader>().LoadLevel(999);
    EXPECT_FALSE(object("Bar").active());
    the<levelloader>().LoadLevel(1);
    float highest = 0;
    // The Ref turns false once the slider is gone with its scene, which ends the loop; highest
    // then holds the value read in the last frame before that.
    for (const Ref<Slider> slider = &the<Slider>(); slider; run_frames(1)) highest = slider->value;
    EXPECT_GE(highest, 0.5F);
    EXPECT_EQ(scene().name(), "menu");
}

}  // namespace
}  // namespace razmgah
