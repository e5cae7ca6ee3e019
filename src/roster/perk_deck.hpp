// The four cards offered at the start of a fight. The pick lives in a save key, which heroes and enemies read.
#pragma once

#include "platform/drawing/sprite.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

// Deals three different trade-off cards and one bonus card. Closing the panel is left to the cards' buttons.
class Perk_Deck : public Component {
public:
    static constexpr int card_count = 4;

    static void describe(Schema<Perk_Deck>& schema);

    void start() override;

    // Counts from 0.
    void pick(int card);

    std::string WORLD = "w1";
    std::vector<Sprite> perkimg1, perkimg4;  // of the trade-off cards and the bonus cards
    std::array<Ref<SceneObject>, card_count> pictures;
    std::array<Ref<Text>, card_count> titles, descriptions;
    std::array<int, card_count> dealt{};  // each card's place in its own set

private:
    void show(int card, Sprite picture, std::string_view title, std::string_view description);
};

}  // namespace razmgah
