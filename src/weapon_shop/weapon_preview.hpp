// The weapon shop's preview: draws the chosen weapon of the page on show, and writes that page's class flags, which
// tell the fighter and the enemies what it carries.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class weaponshoweronstore : public Component {
public:
    static void describe(Schema<weaponshoweronstore>& schema);

    void start() override { ONSTRT(); }

    void ONSTRT();      // redraws the page on show from the save and rewrites its class flags
    void Change();      // the secondary page from the next redraw on
    void ChangeBack();  // the melee page from the next redraw on

    std::string weaponpage = "f";  // "f" the melee page, "t" the secondary page
    // One piece; the two pieces of a pair (the knives, the bow's limbs); the bow's string.
    Ref<SceneObject> w1, w2, w3, w4;
    std::vector<Sprite> w1s, w2s, w2sbowt;  // by "weapon", by "weapon2", and the bow's other limb by "weapon2"
    std::vector<Material> wMat, w2Mat;      // by "weapon_cl", by "weapon2_cl"
    int a = 0;                              // the weapon drawn last
    int b = 0;                              // its colour
};

}  // namespace razmgah
