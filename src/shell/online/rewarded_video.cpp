/*
 * Requests rewarded videos from the ad network and pays out gems for them. start sets up the
 * network, Onstart asks for a video, and on_response keeps the id that Show passes on. The network
 * reports back through callbacks made by answer, and the gems are added in on_rewarded alone.
 */
#include "shell/online/rewarded_video.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"

namespace razmgah {
namespace {

constexpr int gems_per_video = 8;
constexpr int most_retries = 5;

}  // namespace

void AD_TAP::describe(Schema<AD_TAP>& schema) {
    schema.field("_responseId", &AD_TAP::_responseId);
    schema.field("a", &AD_TAP::a);
    schema.field("gemget", &AD_TAP::gemget);
    schema.field("Eror", &AD_TAP::Eror);
    schema.operation("Onstart", &AD_TAP::Onstart);
    schema.operation("Show", &AD_TAP::Show);
}

void AD_TAP::start() {
    // These callbacks only log and capture nothing, so they do not depend on the component still
    // being there.
    engine().ads().initialize(
        AdAccount::from_settings(engine().settings()).application_key,
        [](const std::string& network) { log_debug("{} Initialized Successfully.", network); },
        [](const std::string& error) { log_debug("{}", error); });
}

void AD_TAP::Onstart() {
    engine().ads().request_rewarded_video(AdAccount::from_settings(engine().settings()).zone,
                                          answer(&AD_TAP::on_response),
                                          [](const std::string& message) { log_debug("Error {}", message); });
}

void AD_TAP::Show() {
    Onstart();
    engine().ads().show_rewarded_video(_responseId, {.opened = answer(&AD_TAP::on_opened),
                                                     .rewarded = answer(&AD_TAP::on_rewarded),
                                                     .closed = answer(&AD_TAP::on_closed),
                                                     .error = answer(&AD_TAP::on_error)});
}

// The network may answer after the scene has changed. The callback therefore holds a Ref, not a
// bare this, and does nothing if the component is gone by then.
AdAnswer AD_TAP::answer(Handler handler) {
    return [self = Ref(this), handler](const std::string& text) {
        if (self) (self.get()->*handler)(text);
    };
}

void AD_TAP::on_response(const std::string& response_id) {
    log_debug("on response {}", response_id);
    _responseId = response_id;
}

void AD_TAP::on_opened(const std::string& zone) {
    log_debug("onOpenAd {}", zone);
    a = 0;
}

void AD_TAP::on_rewarded(const std::string& zone) {
    log_debug("onReward {}", zone);
    save().add(keys::ads_seen);
    // The gems go into the save before gemget is activated, so anything it shows from the save
    // already includes them: 12 gems become 20.
    save().add(keys::gem, gems_per_video);
    gemget.activate();
}

// Closing pays nothing, since a video can be closed without a reward. It only sets back the count
// that on_error compares with most_retries.
void AD_TAP::on_closed(const std::string& zone) {
    log_debug("onCloseAd {}", zone);
    a = 0;
}

void AD_TAP::on_error(const std::string& message) {
    log_debug("onError {}", message);
    for (a = std::max(a, 0); a < most_retries; ++a) {
        Onstart();
        Show();
    }
    Eror.activate();
}

}  // namespace razmgah
