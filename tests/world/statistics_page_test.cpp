/*
 * Opens the statistics page over a prepared save and reads its labels: counters keep the values
 * from the opening, while the time played is followed from frame to frame.
 */
#include "world/statistics_page.hpp"

#include "platform/ui/text.hpp"
#include "shell/keys/statistics.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using StatisticsPage = Stage;

TEST_F(StatisticsPage, ShowsTheCountersAsTheyWereWhenItOpened) {
    save().set(keys::bow_shots, 3);
    save().set(keys::shotgun_shots, 4);
    save().set(keys::soldier_kills, 5);
    spawn("statistics_page");
    save().set(keys::bow_shots, 9);
    run_frames(2);
    EXPECT_EQ(get<Text>("arrow").text, "3");
    EXPECT_EQ(get<Text>("bullet").text, "4");
    EXPECT_EQ(get<Text>("survkill").text, "5");
    // Entries of the list may be null, so the pointer is tested before its text.
    const auto shows_zero = [](const Text* text) { return text && text->text == "0"; };
    EXPECT_EQ(std::ranges::count_if(the<statistics>().texts, shows_zero), 22);
}

TEST_F(StatisticsPage, FollowsTheTimePlayed) {
    spawn("statistics_page");
    // Values sit at the edges of the steps. Minutes are rounded down, 299.9 s giving 4, and 43199
    // s, a second short of 12 hours, still shows the 10-hour text.
    const std::pair<float, std::string> cases[] = {
        {-5, "کمتر از 1 دقیقه"},
        {59.9F, "کمتر از 1 دقیقه"},
        {60, "1 دقیقه"},
        {299.9F, "4 دقیقه"},
        {300, "بیشتر از 5 دقیقه"},
        {43199, "بیشتر از 10 ساعت"},
        {108000, "بیشتر از 30 ساعت،بهت افتخار میکنیم"},
    };
    for (const auto& [played, text] : cases) {
        save().set(keys::play_time, played);
        run_frames(1);
        EXPECT_EQ(get<Text>("timeplay").text, text);
    }
}

}  // namespace
}  // namespace razmgah
