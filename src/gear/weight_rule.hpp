// The weight of all that the fighter wears and carries, and what it makes of the fighter's health and speed.
#pragma once

#include <string>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;
class Text;

// Above a weight of 20 the fighter gains health and loses speed by the excess; below it, the reverse. It also shows
// the sum on the gear screen's weight panel.
class Armor_Vazn : public Component {
public:
    static constexpr float pivot = 20;

    static void describe(Schema<Armor_Vazn>& schema);

    void start() override { onstart(); }
    void update() override;

    // Adds the weights up anew and writes the total, the health and the speed.
    void onstart();

    int wep = 0;                                                                             // the melee weapon
    float a0 = 0, a = 0, b0 = 0, b = 0, c0 = 0, c = 0, d0 = 0, d = 0, e0 = 0, e = 0, f = 0;  // the weights read
    float g = 0;                                                                             // the weight shown
    float h = 0;                                                                             // the change of health
    float i = 0;                                                                             // the change of speed
    float j = 0;                                                                             // the health written
    float k = 0;                                                                             // the speed written
    Ref<Image> vaznicon;  // coloured by how heavy the fighter is
    Ref<Text> vazn_txt, vazntext, vazntext1, vazntext2, vazn_txt1, vazn_txt2, vazn_txt3, vazn_txt4;
    Ref<SceneObject> potkORknifeTXT;  // says that a knife or a club leaves the shield behind
    Ref<SceneObject> pl_or_showcase;  // shown while the panel is not
    Ref<SceneObject> vaznpanel;
};

// A weight as the panel writes it: 22.5, 20, -3; never "-0".
std::string plain_number(float value);

}  // namespace razmgah
