/*
 * Spins the prize wheel frame by frame and checks its motion, its callbacks and what each label
 * pays. The first test drives PickerWheel alone and records the pieces it reports; the second goes
 * through fortunewheel, which turns the reported piece into a change in the save.
 */
#include "rewards/fortune_wheel.hpp"

#include <set>

#include "platform/ui/picker_wheel.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using FortuneWheel = Stage;

TEST_F(FortuneWheel, SlowsDownAndReportsOnceThePieceUnderThePointer) {
    stage("[{use: wheel_page}]");
    // The wheel must turn even while game time stands still.
    clock().time_scale = 0;
    auto& wheel = the<PickerWheel>();
    wheel.spin_time = 0.5F;
    std::vector<const WheelPiece*> stops;
    int starts = 0;
    wheel.on_spin_start = [&] { ++starts; };
    wheel.on_spin_end = [&](const WheelPiece& piece) { stops.push_back(&piece); };

    for (int spins = 1; spins <= 60; ++spins) {
        wheel.spin();
        for (float last_step = 360; std::ssize(stops) < spins;) {
            // Asking again during a spin must be ignored, or starts would outrun spins.
            wheel.spin();
            const float before = wheel.object().rotation;
            run_frames(1);
            const float step = wheel.object().rotation - before;
            ASSERT_TRUE(step >= 0 && step <= last_step) << step;
            last_step = step;
        }
        EXPECT_EQ(starts, spins);
        EXPECT_LT(std::abs(std::remainder(stops.back()->object().world_rotation(), 360.0F)), 15);
    }
    EXPECT_EQ(std::set(stops.begin(), stops.end()).size(), wheel.pieces.size());
}

TEST_F(FortuneWheel, PaysByTheLabelOfThePiece) {
    stage("[{use: wheel_page}]");
    run_frames(1);
    EXPECT_EQ(text_of("PiecesHeld"), "دارایی : 0");
    save().set(IntKey("banner_fw_rew"), 9);
    the<pieceinventory>().OnStart();
    EXPECT_EQ(text_of("PiecesHeld"), "دارایی : 9");
    auto& wheel = the<PickerWheel>();
    wheel.spin_time = 0;
    // With one piece left and no spin time, each spin ends on it within a frame.
    wheel.pieces.resize(1);
    wheel.pieces[0]->amount = 7;

    // Totals build up from row to row. Labels are case-sensitive: "gold" pays nothing. "banner1"
    // adds a single piece whatever the amount, from 9 to 10; at 10 the next one pays 10 coins
    // instead, 7 + 10 = 17.
    const std::tuple<std::string, std::string, int> totals[] = {
        {"gold", "coin", 0},    {"Gold", "coin", 7},   {"wood", "wood", 7},
        {"cloth", "cloth", 7},  {"stone", "stone", 7}, {"banner1", "banner_fw_rew", 10},
        {"banner1", "coin", 17}};
    for (const auto& [label, key, total] : totals) {
        wheel.pieces[0]->label = label;
        the<fortunewheel>().spin();
        run_frames(1);
        EXPECT_EQ(save().get(IntKey(key)), total) << label;
    }
    EXPECT_EQ(save().get(IntKey("banner_fw_rew")), 10);
    EXPECT_EQ(text_of("PiecesHeld"), "دارایی : 10");
}

}  // namespace
}  // namespace razmgah
