// The camp as the player has built it: each building in the look of its level, the chosen decorations in their
// three places, the camp banners owned, the card duels' score and the orbs of the secrets found.
#pragma once

#include <array>
#include <vector>

#include "camp/buildings.hpp"
#include "platform/content/template.hpp"
#include "platform/scene/binding.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

class CAMPMANAGER final : public Component {
public:
    static constexpr int sites = 5;
    static constexpr int choices = 6;  // what a decoration place can show: 0 (nothing chosen) to 5
    static constexpr int orbs = 8;
    static constexpr int camp_banners = 6;

    static void describe(Schema<CAMPMANAGER>& schema);

    void start() override;

    // Puts up all five buildings.
    void CAMPLVLSTART();
    // Puts up one building in the look of its stored level.
    void level_up(CampSite site);
    // Hides the building's present look and puts up that of its stored level.
    void reset(CampSite site);
    // Shows the card duels' score and the orbs of the secrets found; all eight earn the camp's weapon.
    void INCAMPEVENT();
    // Shows what the player chose for decoration place 1, 2 or 3.
    void show_place(int place);
    // Shows the camp banners owned.
    void show_banners();

    // By site: hall, blacksmith, tailor, hunter, magic.
    std::array<Ref<SceneObject>, sites> shown;       // halltag, ahangartag, khayattag, huntertag, magictag
    std::array<Ref<SceneObject>, sites> parents;     // where each stands
    std::array<int, sites> levels{};                 // MAINHALL, BLACKSMITH, Tailor, HUNTER, MAGIC
    std::array<std::vector<Template>, sites> looks;  // MAINHALLCAMP ...: one for each level 0 to 8
    // tazinpl<place>_<choice>
    std::array<std::array<Ref<SceneObject>, choices>, 3> places;
    std::array<Ref<SceneObject>, orbs> balls;
    Ref<SceneObject> reward;  // lights when every orb does
    Ref<Text> kavehwin, yavarwin;
    std::array<Ref<SceneObject>, camp_banners> banners;  // campbanner1 ...
    int wincard = 0, losecard = 0;
    int a = 0;  // orbs lit by the last showing
};

}  // namespace razmgah
