#include "rewards/honours.hpp"

#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Honours = Stage;

TEST_F(Honours, WhatIsNotOwnedHasNoSelectButton) {
    save().set(TextKey("nick3"), "T");
    save().set(keys::title_unlocked(4), true);
    save().set(keys::banner_pieces(1), 9);
    save().set(keys::banner_pieces(2), 14);
    stage("[{use: titles_page}, {use: banners_page}]");
    run_frames(1);
    for (const char* name : {"Title0", "Title4", "Banner0", "Banner4"}) EXPECT_TRUE(object(name).active()) << name;
    for (const char* name : {"Title3", "Banner1", "Banner3"}) EXPECT_FALSE(object(name).active()) << name;
}

TEST_F(Honours, TwoPurchasesInOneFrameCannotOverdraw) {
    save().set(keys::coin, 300);
    stage("[{use: banners_page}]");
    run_frames(1);
    get<Button>("BuyBanner1").on_click.fire();
    get<Button>("BuyBanner1").on_click.fire();
    EXPECT_EQ(save().get(keys::coin), 0);
}

TEST_F(Honours, TheShowerFollowsTheChoiceAndIgnoresAnUnknownBanner) {
    stage("[{use: banners_page}]");
    for (const int number : {7, 13, -1}) {
        the<banner>().bannerset(number);
        EXPECT_EQ(get<Image>("OwnBanner").sprite->name, "rewards/banners/banner_7");
    }
}

}  // namespace
}  // namespace razmgah
