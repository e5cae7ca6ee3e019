// The five-way character switch.
#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace razmgah {

class Text;

inline constexpr int switchable_characters = 5;

// The buttons of the five-way character switch.
class OnClick : public Component {
public:
    static void describe(Schema<OnClick>& schema);

    // Counts from 1.
    void choose(int character);

    std::array<Ref<Text>, switchable_characters> labels;
};

// Shows the character that the switch has chosen, through its own camera.
class CHSelect : public Component {
public:
    static void describe(Schema<CHSelect>& schema);

    void update() override;

    std::array<Ref<SceneObject>, switchable_characters> players, cameras;
};

}  // namespace razmgah
