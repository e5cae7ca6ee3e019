// The fortune wheel: one spin for each wait, and what its pieces give.
#pragma once

#include "platform/drawing/sprite.hpp"
#include "platform/scene/wired_event.hpp"
#include "quests/claim_clock.hpp"

namespace razmgah {

class AudioSource;
class Image;
class PickerWheel;
class WheelPiece;

// Sits on the spin button, whose click calls both WheelClick and spin.
class fortunewheel : public ClaimButton {
public:
    fortunewheel();
    static void describe(Schema<fortunewheel>& schema);

    void start() override { start_clock(); }
    void update() override { update_clock(); }

    // Starts the wait, and nothing else.
    void WheelClick() { claim(); }
    void spin();

    Ref<PickerWheel> wheel;
    Ref<AudioSource> Gold;     // the sound of a prize
    Ref<Image> prize_picture;  // these two show what was won
    Ref<Text> prize_amount;
    Sprite coin_picture;  // for the coins that stand in for a banner piece too many
    WiredEvent on_won;

private:
    void grant(const WheelPiece& piece);
    void pay(const IntKey& counter, int amount, Sprite picture);
};

// Shows how many of the wheel's banner pieces the player has.
class pieceinventory : public Component {
public:
    static void describe(Schema<pieceinventory>& schema);

    void OnStart();

    Ref<Text> bannerpiece;
};

}  // namespace razmgah
