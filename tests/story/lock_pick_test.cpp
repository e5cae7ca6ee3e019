// The lock-pick: its window, a hit, a miss that steps back, and the open lock.

#include "story/lock_pick.hpp"

#include "platform/audio/audio_source.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Tumblers are counted from 1 here, as in the names Shaft1 to Shaft4, while the lock's arrays
// count from 0: tumbler 3 is pick[2].
class LockPick : public Stage {
protected:
    lockpickmanager& open_lock() {
        stage("[{use: lock_panel, active: true, with: {on_open: show Opened}}, {name: Opened, active: false}]");
        auto& lock = the<lockpickmanager>();
        // Still, so that each test sets the heights it wants.
        lock.step.fill(0);
        // Each call builds a new scene, so the place the pick starts from is taken again.
        pick_start_ = object("Lockpick").position.x;
        return lock;
    }
    // A height counts downwards: 200 puts the tumbler at y = -200.
    void set_height(int tumbler, float height) {
        object("Shaft" + std::to_string(tumbler) + "/Tumbler").position.y = -height;
    }
    float pick_moved() const { return object("Lockpick").position.x - pick_start_; }
    bool marked(int tumbler) const { return object("Shaft" + std::to_string(tumbler) + "/Unset").active_self(); }

private:
    float pick_start_ = 0;
};

// A height right on an edge counts as a hit, which moves the pick 164 along; a little past either
// edge, tumbler 1 stays the current one.
TEST_F(LockPick, BothEdgesOfTheWindowSetATumbler) {
    for (const float height : {lockpickmanager::window_low, lockpickmanager::window_high}) {
        auto& lock = open_lock();
        set_height(1, height);
        lock.Lock_open();
        EXPECT_EQ(lock.pick[0], "t") << height;
        EXPECT_EQ(lock.current(), 2);
        EXPECT_FALSE(marked(1));
        EXPECT_EQ(pick_moved(), 164);
    }
    for (const float height : {125.5F, 389.25F}) {
        auto& lock = open_lock();
        set_height(1, height);
        lock.Lock_open();
        EXPECT_EQ(lock.current(), 1) << height;
    }
}

TEST_F(LockPick, AMissOnTheFirstTumblerOnlySounds) {
    auto& lock = open_lock();
    set_height(1, 50);
    lock.Lock_open();
    EXPECT_TRUE(object("MissSound").get<AudioSource>()->is_playing());
    EXPECT_EQ(lock.current(), 1);
    EXPECT_EQ(pick_moved(), 0);
    EXPECT_TRUE(marked(1));
}

// Two hits bring the pick to 328, and the miss takes back one step of 164. Tumbler 2 gets its mark
// again and has to be set anew, while tumbler 1 stays set.
TEST_F(LockPick, AMissOnTheThirdSendsThePickBackToTheSecond) {
    auto& lock = open_lock();
    for (const int tumbler : {1, 2}) set_height(tumbler, 200);
    lock.Lock_open();
    lock.Lock_open();
    set_height(3, 400);
    lock.Lock_open();
    EXPECT_EQ(lock.current(), 2);
    EXPECT_EQ(lock.pick[0], "t");
    EXPECT_EQ(lock.pick[2], "f");  // it comes after the second again
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(pick_moved(), 164);
}

TEST_F(LockPick, TheFourthTumblerOpensTheLockOnce) {
    auto& lock = open_lock();
    for (int tumbler = 1; tumbler <= 4; ++tumbler) set_height(tumbler, 300);
    for (int press = 1; press <= 3; ++press) lock.Lock_open();
    EXPECT_FALSE(object("Opened").active());
    lock.Lock_open();
    EXPECT_TRUE(object("Opened").active());
    EXPECT_EQ(pick_moved(), 656);
    EXPECT_EQ(lock.current(), 0);
    // Hidden by hand, so that a second run of on_open would show it again.
    object("Opened").set_active(false);
    lock.Lock_open();
    EXPECT_FALSE(object("Opened").active());
    EXPECT_EQ(pick_moved(), 656);
}

// The steps are per frame. Tumbler 1 goes from 95 to 105, past 100, and so turns; the next frame
// takes it back to 95. Tumbler 2 goes from 5 to -5, turns below 0 and comes back to 5.
TEST_F(LockPick, TumblersBobBetweenTheirBoundsSetOrNot) {
    auto& lock = open_lock();
    lock.step = {10, 10, 10, 10};
    lock.up = {100, 100, 100, 100};
    lock.down = {0, 0, 0, 0};
    lock.rising = {"t", "f", "t", "t"};
    set_height(1, 95);
    set_height(2, 5);
    set_height(3, 150);  // above its bound while rising: it stays
    run_frames(1);
    EXPECT_EQ(lock.height(1), 105);
    EXPECT_EQ(lock.rising[0], "f");
    EXPECT_EQ(lock.height(2), -5);
    EXPECT_EQ(lock.rising[1], "t");
    EXPECT_EQ(lock.height(3), 150);
    run_frames(1);
    EXPECT_EQ(lock.height(1), 95);
    EXPECT_EQ(lock.height(2), 5);
}

}  // namespace
}  // namespace razmgah
