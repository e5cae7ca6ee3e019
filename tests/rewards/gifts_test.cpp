/*
 * Checks gifts that depend on settings and saved progress: social links that pay once, the menu
 * tip that leads to them, which addresses may be opened, the reward for finishing the levels at
 * the hardest setting, and faults in the settings. The fixture replaces the browser's launcher
 * with one that records addresses, so no browser starts and a test can compare exactly what would
 * have been opened.
 */
#include "rewards/gifts.hpp"

#include "platform/core/log.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/ui.hpp"
#include "platform/web/browser.hpp"
#include "shell/keys.hpp"
#include "shell/menu_panels.hpp"
#include "shell/settings.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Gifts : public Stage {
protected:
    // Telegram has an address, discord an empty one, and instagram is not mentioned; the last two
    // must both hide their buttons. The odd characters in the address show that it reaches the
    // launcher unchanged.
    Gifts() : Stage("social_addresses: {telegram: 'https://example.org/a?b=$(c)', discord: }") {
        engine.browser().launcher = [this](const std::string& address) { opened.push_back(address); };
    }

    std::vector<std::string> opened;
};

TEST_F(Gifts, OnlyANetworkWithAnAddressHasAButtonAndItPaysOnce) {
    save().set(keys::telegram_reward, keys::link_reward_open);
    stage("[{CoinManager: {}}, {use: gifts_page}]");
    EXPECT_FALSE(object("instagram").active() || object("discord").active());
    ASSERT_TRUE(object("telegram").active());
    get<Button>("telegram").on_click.fire();
    get<Button>("telegram").on_click.fire();
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://example.org/a?b=$(c)"));
    // The second click opens the address again but pays nothing, since the first moved the saved
    // state on from open.
    EXPECT_EQ(save().get(keys::coin), 15);
    EXPECT_EQ(save().get(keys::telegram_reward), 2);
}

// The menu's tip on following us leads to the buttons; with no address at all it leads nowhere (see menu_panels_test).
TEST_F(Gifts, TheTipOnFollowingUsLeadsToTheSocialButtons) {
    load("menu");
    the<manupanelcode>().circleselect(4);
    run_frames(1);
    const auto controls = engine.ui().controls();
    const auto tip = std::ranges::find(controls, "FollowTip", &ControlInfo::name);
    // Stops the test here if the tip is missing or out of reach, as the next line dereferences it.
    ASSERT_TRUE(tip != controls.end() && tip->touch_point);
    tip->control->object().get<Button>()->on_click.fire();
    run(1);
    const auto texts = engine.ui().visible_texts();
    EXPECT_EQ(std::ranges::count(texts, "هدیه‌ها"), 1);
    EXPECT_EQ(std::ranges::count(texts, "تلگرام"), 1);
}

TEST_F(Gifts, OnlyWebAddressesAreOpened) {
    const LogCapture log;
    stage("[{link: {}}]");
    // Refused are other schemes, an empty host, and white space at the start, in the middle or at
    // the end. Plain http with a host passes.
    for (const char* address : {"", "file:///etc/passwd", "javascript:x//y", "--help", "https://", "http:///x",
                                "https://a.org/ b", "https://a.org/\n", " https://a.org", "http://a.org"}) {
        the<link>().OpenWebsite(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("http://a.org"));
}

TEST_F(Gifts, TheVeryHardRewardNeedsEveryLevel) {
    for (int level = 1; level <= 22; ++level) save().set(keys::level_record(std::to_string(level)), "veryhard");
    stage("[{vh_reward: {}}]");
    EXPECT_FALSE(save().has(keys::very_hard_reward));
    // Levels are keyed by text, and "13s" counts besides 1 to 22, so the first 22 records are not
    // enough.
    save().set(keys::level_record("13s"), "veryhard");
    stage("[{vh_reward: {}}]");
    EXPECT_TRUE(save().get(keys::very_hard_reward));
}

TEST(GiftSettings, AFaultIsFoundAtTheStartWithItsLine) {
    for (const std::string faulty : {
             "social_addresses:\n  telegram: file:///x",
             "social_addresses:\n  telegraph: https://a.org",
             "promo_codes:\n- {code: a, flag: coin, message: m}",
             "promo_codes:\n- {code: a, flag: gift1, coins: -5, message: m}",
             "promo_codes:\n- {code: '', flag: gift1, message: m}",
             "promo_codes:\n- {code: a, flag: gift1}",
             "promo_codes: [{code: a, flag: gift1, message: m},\n {code: a, flag: gift2, message: m}]",
         }) {
        // Each sample has its fault on the second line, so the prefix proves that the error names
        // the faulty entry and not the top of the list. For a repeated code that is the second
        // use.
        EXPECT_THAT([&] { settings_with(Node::parse(faulty, "mine.yaml")); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("mine.yaml:2:")))
            << faulty;
    }
}

}  // namespace
}  // namespace razmgah
