/*
 * Gives each reward once by keeping its state in the save: a flag for a promo code, a state for
 * each social network, and a mark for the story on very hard. The settings are read again whenever
 * codes or addresses are needed. SocialButtons opens pages through the link component it finds in
 * the scene, while the payment for a visit is a separate operation of link.
 */
#include "rewards/gifts.hpp"

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"
#include "platform/web/browser.hpp"
#include "shell/currency.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/rewards.hpp"

namespace razmgah {
namespace {

constexpr Color confirmed = Color::bytes(84, 171, 78);
constexpr int story_levels = 22;

// In the order of social_networks.
constexpr IntKey visit_rewards[] = {keys::instagram_reward, keys::telegram_reward, keys::discord_reward};

bool finished_on_very_hard(const SaveStore& save, std::string_view level) {
    return save.get(keys::level_record(level)) == keys::finished_very_hard;
}

}  // namespace

void gift::describe(Schema<gift>& schema) {
    schema.field("textin", &gift::textin);
    schema.field("giftcode", &gift::giftcode);
    schema.field("textdisplay", &gift::textdisplay);
    schema.field("on_redeemed", &gift::on_redeemed);
    schema.operation("Typing", &gift::Typing);
}

void gift::Typing() {
    if (!textin) return;
    giftcode = textin->text;
    for (const PromoCode& promo : promo_codes(engine().settings())) {
        // The whole text must match, so a half-typed code does nothing. Codes are unique in the
        // settings, so one call redeems at most one.
        if (promo.code == giftcode && save().get(promo.flag) == 0) redeem(promo);
    }
}

void gift::redeem(const PromoCode& promo) {
    // The flag is set before anything is paid or fired, so a listener of on_redeemed that leads
    // back to Typing finds the code used.
    save().set(promo.flag, 1);
    save().add(keys::coin, promo.coins);
    save().add(keys::gem, promo.gems);
    // The level is replaced, not added to: a code with level 5 puts the player at 5.
    if (promo.level > 0) save().set(keys::player_level, promo.level);
    if (auto* message = textdisplay.component<Text>()) {
        message->set_text(promo.message);
        message->color = confirmed;
    }
    on_redeemed.fire();
}

void link::describe(Schema<link>& schema) {
    schema.operation("OpenWebsite", &link::OpenWebsite);
    // Makes instagramlink, telegramlink and discordlink. The index ties each name to its entry in
    // visit_rewards, so both lists must keep the same order.
    for (std::size_t i = 0; i < social_networks.size(); ++i) {
        schema.operation(std::string(social_networks[i]) + "link",
                         [i](link& self) { self.reward_visit(visit_rewards[i]); });
    }
}

void link::OpenWebsite(const std::string& url) {
    engine().browser().open(url);
}

void link::reward_visit(const IntKey& state) {
    auto* coins = scene().find<CoinManager>();
    // Without a CoinManager the state stays open, and the reward can still be had later.
    if (!coins || save().get(state) != keys::link_reward_open) return;
    coins->ADDCoincontactus();
    // Moves the state on from link_reward_open, so the test above turns the next visit away.
    save().add(state);
}

void SocialButtons::describe(Schema<SocialButtons>& schema) {
    schema.field("buttons", &SocialButtons::buttons);
    schema.field("reward_tags", &SocialButtons::reward_tags);
    schema.operation("visit", &SocialButtons::visit);
}

void SocialButtons::start() {
    const auto addresses = social_addresses(engine().settings());
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i].set_active(!addresses[i].empty());
    if (std::ranges::all_of(addresses, &std::string::empty)) object().deactivate();
}

// The object stays, so that the way is only shut and not gone from the scene.
void ShownWithSocialPages::start() {
    if (!std::ranges::all_of(social_addresses(engine().settings()), &std::string::empty)) return;
    if (Button* button = object().get<Button>()) button->set_enabled(false);
}

void SocialButtons::update() {
    for (std::size_t i = 0; i < reward_tags.size(); ++i) {
        // Checked every frame, so a tag goes away soon after its reward is paid.
        reward_tags[i].set_active(save().get(visit_rewards[i]) == keys::link_reward_open);
    }
}

void SocialButtons::visit(int network) {
    auto* opener = scene().find<link>();
    // A negative number turns into a huge one in the cast, so this one test covers both ends of
    // the range.
    if (!opener || std::size_t(network) >= social_networks.size()) return;
    opener->OpenWebsite(social_addresses(engine().settings())[std::size_t(network)]);
}

bool story_finished_on_very_hard(const SaveStore& save) {
    for (int level = 1; level <= story_levels; ++level) {
        if (!finished_on_very_hard(save, std::to_string(level))) return false;
    }
    return true;
}

void vh_reward::start() {
    // The level \"13s\" is not among the numbered ones, so it is tested apart. The mark is only
    // ever set here, not cleared.
    if (story_finished_on_very_hard(save()) && finished_on_very_hard(save(), "13s")) {
        save().set(keys::very_hard_reward, true);
    }
}

}  // namespace razmgah
