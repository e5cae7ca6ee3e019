// The book of enemies. Those of a closed world are shown only as shadows.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Rig;
class Text;

class ENEMY_INFO : public Component {
public:
    static constexpr int page_count = 36;
    static constexpr int first_gated_world = 2;
    template <class T>
    using ByGatedWorld = std::array<std::vector<Ref<T>>, 5>;

    static void describe(Schema<ENEMY_INFO>& schema);

    void start() override;
    void update() override;

    void R_PANEL() { turn(1); }
    void L_PANEL() { turn(-1); }
    void ENRESET();
    void NormalTime();

    int Activepanel = 0;           // the page that is shown, from 0
    Ref<SceneObject> left, right;  // the arrows
    std::array<std::vector<Ref<SceneObject>>, page_count> pages;
    ByGatedWorld<Rig> pictures;
    ByGatedWorld<Text> descriptions, names;
    ByGatedWorld<SceneObject> veils;  // shown in place of the texts while the world is closed

private:
    void conceal(std::size_t gated_world);
    void turn(int step);
    void show_page(int index);
};

}  // namespace razmgah
