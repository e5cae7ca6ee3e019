// The page that shows how often the player has talked to each person of the survival run, and pays for it.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;
class Text;

class newmode_npc_mng final : public Component {
public:
    // The people in the order in which the page fills and pays them: duduk player, blacksmith, assassin, poet.
    static constexpr std::size_t people = 4;
    static constexpr std::size_t markers = 5;

    static void describe(Schema<newmode_npc_mng>& schema);

    // Each time the page is shown.
    void on_enable() override { OnStart(); }
    // Fills the bars, counters and markers, and pays each tier that is due and not yet paid. A tier is only marked as
    // paid once its coins were granted, so a scene without the coin service pays it later.
    void OnStart();

    struct Person {
        Ref<Image> bar;
        Ref<Text> counter;
        Ref<SceneObject> done;
        std::array<Ref<SceneObject>, markers> rewards;
    };
    std::array<Person, people> persons;
};

}  // namespace razmgah
