/*
 * Measures the time since a saved moment and keeps a button shut until the wait is over.
 * load_last_claim has to run before the clock is asked, and restart_wait begins the next wait in
 * memory and in the save together. ClaimButton adds the button and its label to this.
 */
#include "quests/claim_clock.hpp"

#include <fmt/core.h>

#include <charconv>

#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

constexpr Ticks ticks_per_millisecond = ticks_per_second / 1000;
constexpr float longest_countdown = 2e9F;  // in seconds; it fits an int

// The number must fill the whole text: "12x" gives 0, and so does a number too large for Ticks.
Ticks parse_ticks(std::string_view text) {
    Ticks ticks = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, ticks).ptr == end ? ticks : 0;
}

}  // namespace

void load_ticks(void* address, const Node& node, const Binding& /*binding*/) {
    *static_cast<Ticks*>(address) = parse_ticks(node.text());
}

float ClaimClock::seconds_left() const {
    // Whole milliseconds: 90,000 of them after a claim, a wait of one day has 86,310 seconds left,
    // which countdown shows as 23, 58 and 30.
    const Ticks elapsed = (clock().now() - lastWheelSpinned) / ticks_per_millisecond;
    return (mstowait - float(elapsed)) / 1000;
}

std::string ClaimClock::countdown(std::string_view suffix) const {
    const float left = seconds_left();
    // The cap comes before the conversion, since a float beyond the range of int has no defined
    // result there.
    const int whole = left > 0 ? int(std::min(left, longest_countdown)) : 0;
    return fmt::format("{} ساعت {} دقیقه {}{}", whole / 3600, whole / 60 % 60, whole % 60, suffix);
}

void ClaimClock::load_last_claim() {
    lastWheelSpinned = parse_ticks(save().get(key_));
}

void ClaimClock::restart_wait() {
    lastWheelSpinned = clock().now();
    save().set(key_, std::to_string(lastWheelSpinned));
}

bool ClaimButton::isWheelReady() {
    if (!wait_is_over()) return false;
    show_text(UiSpinButtonText, ready_label_);
    return true;
}

void ClaimButton::start_clock() {
    // The button is looked up first, because the search for the text starts from it.
    if (!UiSpinButton) UiSpinButton = object().get<Button>();
    if (!UiSpinButtonText && UiSpinButton) UiSpinButtonText = UiSpinButton->object().get_in_children<Text>();
    load_last_claim();
    if (!isWheelReady() && UiSpinButton) UiSpinButton->interactable = false;
}

bool ClaimButton::update_clock() {
    // An open button ends the work here, so true is returned only in the frame that opens it.
    if (!UiSpinButton || UiSpinButton->interactable) return false;
    UiSpinButton->interactable = isWheelReady();
    if (!UiSpinButton->interactable && UiSpinButtonText) UiSpinButtonText->set_text(countdown(" ثانیه "));
    return UiSpinButton->interactable;
}

void ClaimButton::claim() {
    restart_wait();
    if (UiSpinButton) UiSpinButton->interactable = false;
}

}  // namespace razmgah
