/*
 * Plays rewarded videos as a card in the scene and reports on them through callbacks. A caller
 * initializes with a well-formed key, requests a video for a zone, and shows it by the identifier
 * it was given. Calls put their answers in due_, which update empties, so no callback runs inside
 * the call that asked for it. AdCard times itself and sends its answers through the same queue.
 */
#include "platform/ads/ads.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock/clock.hpp"
#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

constexpr std::size_t key_length = 70;
constexpr std::size_t zone_length = 24;

bool consists_of(std::string_view text, std::size_t length, std::string_view letters) {
    return text.size() == length && text.find_first_not_of(letters) == std::string_view::npos;
}

bool is_application_key(std::string_view key) {
    return consists_of(key, key_length, "abcdefghijklmnopqrstuvwxyz");
}

bool is_zone(std::string_view zone) {
    return consists_of(zone, zone_length, "0123456789abcdefABCDEF");
}

}  // namespace

AdAccount AdAccount::from_settings(const Node& settings) {
    const Node& key = settings.required("ad_application_key");
    const Node& zone = settings.required("ad_zone");
    if (!is_application_key(key.text())) key.fail("expected a key of 70 lowercase letters");
    if (!is_zone(zone.text())) zone.fail("expected a zone of 24 hexadecimal digits");
    return {key.text(), zone.text()};
}

void Ads::initialize(const std::string& application_key, AdAnswer success, AdAnswer failure) {
    // Set on every call, so a later call with a malformed key turns requests off again.
    initialized_ = is_application_key(application_key);
    if (initialized_) {
        answer(std::move(success), "Stand-in");
    } else {
        answer(std::move(failure), "the application key is not valid");
    }
}

void Ads::request_rewarded_video(const std::string& zone, AdAnswer response, AdAnswer error) {
    if (!initialized_) {
        answer(std::move(error), "the network is not initialised");
    } else if (!is_zone(zone)) {
        answer(std::move(error), "the zone is not valid");
    } else {
        prepared_.push_back({"video-" + std::to_string(++responses_), zone});
        answer(std::move(response), prepared_.back().response_id);
    }
}

void Ads::show_rewarded_video(const std::string& response_id, ShowAnswers answers) {
    // The identifier is looked up when the queue runs, not here, so an unknown one is reported
    // through answers.error.
    due_.emplace_back([this, response_id, answers = std::move(answers)] { open(response_id, answers); });
}

void Ads::open(const std::string& response_id, const ShowAnswers& answers) {
    const auto video = std::ranges::find(prepared_, response_id, &Prepared::response_id);
    if (video == prepared_.end()) return answers.error("no video is prepared under that identifier");
    // Refused before the erase below, so the video stays prepared and can be shown later.
    if (card_) return answers.error("another video is showing");

    const Node name("ad_card");
    card_ = engine_.scene().spawn(engine_.content().find_template(name));
    AdCard& card = *target_on<AdCard>(*card_, name);
    card.zone_ = video->zone;
    card.answers_ = answers;
    // Each prepared video is shown once. The erase ends the life of video, which is why the zone
    // is copied to the card first and read from there afterwards.
    prepared_.erase(video);
    answers.opened(card.zone_);
}

void Ads::answer(AdAnswer to, std::string text) {
    if (to) due_.emplace_back([to = std::move(to), text = std::move(text)] { to(text); });
}

void Ads::update() {
    // Takes the whole queue out before running it. A callback may request or show another video,
    // which appends to due_; that would disturb a loop over due_ itself, and instead waits for the
    // next update.
    for (const auto& give : std::exchange(due_, {})) give();
}

void AdCard::describe(Schema<AdCard>& schema) {
    schema.field("duration", &AdCard::duration);
    schema.field("progress", &AdCard::progress);
    schema.field("countdown", &AdCard::countdown);
    schema.operation("close", &AdCard::close);
}

void AdCard::update() {
    shown_for_ += float(clock().real_delta());
    if (shown_for_ >= duration) {
        // Queued before the card closes, so the reward is delivered ahead of the closed answer
        // from on_destroy.
        engine().ads().answer(answers_.rewarded, zone_);
        close();
        // Leaving here also keeps a duration of 0 from reaching the division below.
        return;
    }
    if (progress) progress->value = shown_for_ / duration;
    // Rounds up, so 4.2 seconds left shows 5 and the last fraction shows 1.
    if (countdown) countdown->set_number(std::llround(std::ceil(duration - shown_for_)));
}

void AdCard::on_destroy() {
    // Runs however the card goes, so a video closed early gives this answer without a reward.
    engine().ads().answer(answers_.closed, zone_);
}

}  // namespace razmgah
