// Rewards that are given once: for a promo code, for visiting a social page, and for the story on very hard.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"
#include "rewards/gift_settings.hpp"

namespace razmgah {

class Text;

// Pays the promo codes of the settings. A wrong or used code gets no answer.
class gift : public Component {
public:
    static void describe(Schema<gift>& schema);

    void Typing();

    Ref<Text> textin;              // what the player typed
    std::string giftcode;          // the same, as last read
    Ref<SceneObject> textdisplay;  // carries the text for the code's message
    WiredEvent on_redeemed;

private:
    void redeem(const PromoCode& promo);
};

// Opens web pages, and pays for the first visit to each social network.
class link : public Component {
public:
    static void describe(Schema<link>& schema);

    void OpenWebsite(const std::string& url);

private:
    void reward_visit(const IntKey& state);
};

// The buttons of the social networks. Those without an address are hidden, and with the last of them this object.
class SocialButtons : public Component {
public:
    static void describe(Schema<SocialButtons>& schema);

    void start() override;
    void update() override;

    // By its place in social_networks.
    void visit(int network);

    std::array<Ref<SceneObject>, social_networks.size()> buttons;
    std::array<Ref<SceneObject>, social_networks.size()> reward_tags;  // shown while the reward is due
};

// On a button that leads to the social buttons, such as a tip's: it can be pressed only while some network has an
// address.
class ShownWithSocialPages : public Component {
public:
    void start() override;
};

// Counts the numbered levels only.
bool story_finished_on_very_hard(const SaveStore& save);

// Notes, when it starts, that every story level was finished on very hard.
class vh_reward : public Component {
public:
    void start() override;
};

}  // namespace razmgah
