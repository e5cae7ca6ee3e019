// The bars that show how strong the fighter's weapons are, lengthened by the nodes of their skill trees.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;

class Weapon_Skill_Shower : public Component {
public:
    // In the order of the fields: SW1 to SW4, AX1 to AX4, PTK, KNF, BOW, MW, SH, FR, each 1 to 4, and DM1 to DM3.
    static constexpr int bar_count = 35;

    static void describe(Schema<Weapon_Skill_Shower>& schema);

    void start() override;
    // Draws every bar at its starting length and the steps of the nodes learned by now. A bar never grows
    // beyond full.
    void ShowLearned();

    std::array<Ref<Image>, bar_count> bars;

private:
    std::array<float, bar_count> starting_fills{};
};

}  // namespace razmgah
