/*
 * Checks the retries of a rewarded video on the gems page, the notice when none can be shown, and
 * answers that arrive late.
 */
#include "shell/online/rewarded_video.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using RewardedVideo = Stage;

TEST_F(RewardedVideo, AFailedShowIsRetriedFiveTimesAndOnlyOneVideoOpens) {
    stage("[{use: gems_page}]");
    AD_TAP& tap = the<AD_TAP>();
    tap.Show();  // nothing is prepared yet
    // The notice waits until the retries are used up, which takes one frame.
    EXPECT_FALSE(object("NoVideo").active());
    run_frames(1);
    EXPECT_TRUE(object("NoVideo").active());
    EXPECT_EQ(tap.a, 5);

    run(1);
    // Five retries must not end in five open videos.
    EXPECT_EQ(scene().find_all<AdCard>().size(), 1U);
    the<AdCard>().close();
    run(1);
    EXPECT_EQ(tap.a, 0);
    EXPECT_EQ(scene().find<AdCard>(), nullptr);

    tap.a = 5;
    tap._responseId = "stale";
    tap.Show();
    run(1);
    EXPECT_EQ(scene().find<AdCard>(), nullptr);
}

TEST_F(RewardedVideo, AnswersForAComponentThatIsGoneAreDropped) {
    stage("[{use: gems_page}]");
    the<AD_TAP>().Show();
    // The new stage removes the component while its request is still unanswered.
    stage("[]");
    const LogCapture log;
    run(1);
    EXPECT_FALSE(log.contains("onError"));
}

}  // namespace
}  // namespace razmgah
