/*
 * Steps a clock by hand and reads a claim button's label and state. Gift exposes the protected
 * start, update and claim calls of ClaimButton, and DailyClaim puts it in a scene with a child
 * label. The moment of the claim lives in the save, so a second open() stands for a restart.
 */
#include "quests/claim_clock.hpp"

#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

constexpr TextKey last_gift{"last_gift"};
constexpr Ticks millisecond = ticks_per_second / 1000;
constexpr Ticks day = 86'400 * ticks_per_second;

class Gift : public ClaimButton {
public:
    Gift() : ClaimButton(last_gift, one_day, "ready") {}

    void start() override { start_clock(); }
    void update() override { update_clock(); }
    using ClaimButton::claim;
};

class DailyClaim : public Stage {
protected:
    DailyClaim() { registry.add<Gift>("Gift"); }

    void open() { stage("[{Button: {}, Gift: {}, children: [{name: Label, Text: {}}]}]"); }
    std::string label_at(Ticks now) {
        clock().set_now(now);
        the<Gift>().update();
        return get<Text>("Label").text;
    }
    bool can_claim() { return the<Gift>().UiSpinButton->interactable; }
};

TEST_F(DailyClaim, CountsDownFromAClaimAcrossRestarts) {
    open();
    const Ticks claimed = clock().now();
    the<Gift>().claim();
    EXPECT_FALSE(can_claim());
    EXPECT_EQ(save().get(last_gift), std::to_string(claimed));

    open();
    EXPECT_EQ(label_at(claimed), "24 ساعت 0 دقیقه 0 ثانیه ");
    // Whole seconds are cut, not rounded: 16 ms into the day, 23:59:59.984 remains and shows as 59
    // seconds.
    EXPECT_EQ(label_at(claimed + 16 * millisecond), "23 ساعت 59 دقیقه 59 ثانیه ");
    EXPECT_EQ(label_at(claimed + day - 59'700 * millisecond), "0 ساعت 0 دقیقه 59 ثانیه ");
    EXPECT_EQ(label_at(claimed + day), "0 ساعت 0 دقیقه 0 ثانیه ");
    // At exactly one day the count is zero but the button is still shut; it opens once the moment
    // has passed.
    EXPECT_FALSE(can_claim());
    EXPECT_EQ(label_at(claimed + day + 16 * millisecond), "ready");
    EXPECT_TRUE(can_claim());
}

TEST_F(DailyClaim, AnUnreadableOrFutureMomentIsLongAgo) {
    const std::string now = std::to_string(clock().now());
    // "5" is a readable number far in the past, while adding "000" to the current time makes a
    // moment far ahead.
    for (const std::string& stored :
         Names{"", "5", "-1", now + "x", now + "000", std::to_string(clock().now() + day)}) {
        save().set(last_gift, stored);
        open();
        EXPECT_TRUE(can_claim()) << stored;
        EXPECT_EQ(get<Text>("Label").text, "ready") << stored;
    }
}

}  // namespace
}  // namespace razmgah
