/*
 * Opens the title and banner pages on a prepared save and checks what can be touched, bought and
 * shown. Ownership is read from the save, so it is set before a page is staged.
 */
#include "rewards/honours.hpp"

#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Honours = Stage;
using testing::UnorderedElementsAre;

TEST_F(Honours, WhatIsNotOwnedCannotBeTouched) {
    // A capital T does not unlock a title, so Title3 stays out of the list below.
    save().set(TextKey("nick3"), "T");
    save().set(keys::title_unlocked(4), true);
    save().set(keys::banner_pieces(1), 9);
    save().set(keys::banner_pieces(2), 14);
    const auto touchable = [&](const std::string& page) {
        stage("[{use: " + page + "}]");
        run(0.5);
        Names names;
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.touch_point) names.push_back(control.name);
        }
        return names;
    };
    EXPECT_THAT(touchable("titles_page"), UnorderedElementsAre("Back", "Title0", "Title4"));
    EXPECT_THAT(touchable("banners_page"),
                UnorderedElementsAre("Back", "Banner0", "BuyBanner1", "BuyBanner2", "Banner4"));
}

TEST_F(Honours, TwoPurchasesInOneFrameCannotOverdraw) {
    save().set(keys::coin, 300);
    stage("[{use: banners_page}]");
    run_frames(1);
    get<Button>("BuyBanner1").on_click.fire();
    // Both clicks come before another frame, so the second must see the balance left by the first
    // and not take it below 0.
    get<Button>("BuyBanner1").on_click.fire();
    EXPECT_EQ(save().get(keys::coin), 0);
}

TEST_F(Honours, TheShowerFollowsTheChoiceAndIgnoresAnUnknownBanner) {
    stage("[{use: banners_page}]");
    // 13 and -1 are no banners; the choice of 7 made first must survive them.
    for (const int number : {7, 13, -1}) {
        the<banner>().bannerset(number);
        EXPECT_EQ(get<Image>("OwnBanner").sprite->name, "rewards/banners/banner_7");
    }
}

}  // namespace
}  // namespace razmgah
