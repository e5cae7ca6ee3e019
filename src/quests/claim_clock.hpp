// The wait between two claims of something daily, measured on the device's clock and kept across restarts.
#pragma once

#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/key.hpp"

namespace razmgah {

class Button;
class Text;

// A moment is loaded from decimal text, and reads out as the nearest float.
void load_ticks(void* address, const Node& node, const Binding& binding);
template <>
inline const FieldType field_type<Ticks>{
    typeid(Ticks), load_ticks,
    [](const void* address) { return std::optional<PlainValue>(float(*static_cast<const Ticks*>(address))); }};

class ClaimClock : public Component {
public:
    static constexpr float one_day = 86'400'000;

    template <class T>
    static void describe_clock(Schema<T>& schema) {
        schema.field("mstowait", &ClaimClock::mstowait);
        schema.field("lastWheelSpinned", &ClaimClock::lastWheelSpinned);
    }

    // A last claim that lies in the future counts as long ago.
    bool wait_is_over() const { return seconds_left() < 0; }
    // "H ساعت M دقیقه S", followed by the suffix.
    std::string countdown(std::string_view suffix) const;

    float mstowait;              // the wait, in milliseconds
    Ticks lastWheelSpinned = 0;  // the moment of the last claim, whatever is claimed

protected:
    ClaimClock(const TextKey& key, float wait) : mstowait(wait), key_(key) {}

    // A missing or unreadable moment counts as 0.
    void load_last_claim();
    void restart_wait();

private:
    float seconds_left() const;

    TextKey key_;
};

// A clock whose button is shut during the wait, and shows the time left.
class ClaimButton : public ClaimClock {
public:
    template <class T>
    static void describe_clock(Schema<T>& schema) {
        ClaimClock::describe_clock(schema);
        schema.field("UiSpinButton", &ClaimButton::UiSpinButton);
        schema.field("UiSpinButtonText", &ClaimButton::UiSpinButtonText);
        schema.operation("isWheelReady", [](T& self) { self.isWheelReady(); });
    }

    // If it is, this also writes the ready label.
    bool isWheelReady();

    // Where content sets none: the button on this object, and the first text on or below the button.
    Ref<Button> UiSpinButton;
    Ref<Text> UiSpinButtonText;

protected:
    ClaimButton(const TextKey& key, float wait, std::string_view ready_label)
        : ClaimClock(key, wait), ready_label_(ready_label) {}

    void start_clock();
    // For every frame. True in the one in which the button opens.
    bool update_clock();
    // Stores the moment and shuts the button. It does not test the clock: the shut button does that.
    void claim();

private:
    std::string_view ready_label_;
};

}  // namespace razmgah
