/*
 * Chooses the winning piece before the wheel moves, then turns the wheel to it along a slowing
 * curve. spin sets the start and end angles, update moves between them each frame, and turn_to
 * ticks and flicks the pointer on the way.
 */
#include "platform/ui/picker_wheel.hpp"

#include "platform/audio/audio.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float off_centre = 0.35F;  // of a piece: a stop is never so near an edge as to leave a doubt
constexpr float flick_angle = -26;
constexpr float flick_fade = 12;  // per second

}  // namespace

void WheelPiece::describe(Schema<WheelPiece>& schema) {
    schema.field("icon", &WheelPiece::icon);
    schema.field("label", &WheelPiece::label);
    schema.field("amount", &WheelPiece::amount);
}

void PickerWheel::describe(Schema<PickerWheel>& schema) {
    schema.field("pieces", &PickerWheel::pieces);
    schema.field("spin_time", &PickerWheel::spin_time);
    schema.field("turns", &PickerWheel::turns);
    schema.field("tick", &PickerWheel::tick);
    schema.field("pointer", &PickerWheel::pointer);
    schema.field("while_spinning", &PickerWheel::while_spinning);
    schema.operation("spin", &PickerWheel::spin);
}

void PickerWheel::spin() {
    if (spinning_) return;
    chosen_ = random().pick(pieces);
    if (!chosen_) return;

    from_ = object().rotation = std::fmod(object().rotation, 360.0F);
    // Adding the piece's own rotation gives whole turns, so it ends upright but for the random
    // shift. With 5 turns and a piece at 90, that is 2160 - 90 = 2070, give or take 15.75 if there
    // are 8 pieces.
    to_ = 360 * (float(turns) + 1) - chosen_->object().rotation +
          random().between(-off_centre, off_centre) * piece_angle();
    elapsed_ = 0;
    spinning_ = true;
    while_spinning.activate();
    if (on_spin_start) on_spin_start();
}

void PickerWheel::update() {
    if (pointer) pointer->rotation *= std::exp(-flick_fade * clock().real_delta());
    if (!spinning_) return;

    elapsed_ += clock().real_delta();
    const float left = elapsed_ < spin_time ? 1 - elapsed_ / spin_time : 0;
    // Halfway through, left cubed is 0.125, so 87.5% of the way is done.
    turn_to(mix(to_, from_, left * left * left));
    if (left > 0) return;

    // Cleared before the callback, which may therefore call spin again.
    spinning_ = false;
    while_spinning.deactivate();
    if (chosen_ && on_spin_end) on_spin_end(*chosen_);
}

void PickerWheel::turn_to(float angle) {
    // With 8 pieces of 45 degrees, going from 22 to 23 changes the rounded value from 0 to 1.
    if (std::round(angle / piece_angle()) != std::round(object().rotation / piece_angle())) {
        if (tick) engine().audio().play(tick);
        if (pointer) pointer->rotation = flick_angle;
    }
    object().rotation = angle;
}

}  // namespace razmgah
