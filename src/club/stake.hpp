// The screen at the club's door, where the player stakes 10 or 20 coins on the five fights.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class choice_counter final : public Component {
public:
    static constexpr int small_price = 10;
    static constexpr int big_price = 20;

    static void describe(Schema<choice_counter>& schema);

    // Each time the screen is shown.
    void on_enable() override;

    void coinsmall();
    void coinbig();

    // What the story's first two choices left behind, each of them optional.
    Ref<SceneObject> PATH1_RESULT_G, PATH1_RESULT_B, PATH2_RESULT_G, PATH2_RESULT_B, PATH2_RESULT_D;
    Ref<SceneObject> Path10c_FClock, Path20c_FClock;  // over the stakes that the purse cannot pay
    int coin = 0;                                     // as the screen last saw it
    WiredEvent staked;   // a stake stands: when it is placed, and on showing the screen while one is still unused
    WiredEvent refused;  // a stake that the purse cannot pay, or a second one on top of the first

private:
    void place(int price, std::string_view stake);
    void cover_stakes();
    bool stake_stands() const;
};

}  // namespace razmgah
