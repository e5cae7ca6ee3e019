// The weapon shop's two stat panels: the melee weapon last pressed, and the five secondary classes. Both add what
// the fighter's weapon skill tree has learned; they only show numbers and write nothing.
#pragma once

#include <vector>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Image;
class Text;

class weapon_power_shower : public Component {
public:
    static void describe(Schema<weapon_power_shower>& schema);

    // Shows melee weapon `a`: its picture, then its powers, speed and range.
    void adad(int a);

    int wep_num = 0;
    int LP = 0;                  // light power
    int HP = 0;                  // heavy power
    float SP = 0;                // speed
    float RA = 0;                // range
    std::vector<Sprite> Weapon;  // by weapon index
    Ref<Image> Weapon_Show;
    Ref<Text> lpower, hpower, speed, range;
    Ref<Text> texthpowerbase;  // the heavy row's label

private:
    void refresh();
};

class weapon2_power_shower : public Component {
public:
    static void describe(Schema<weapon2_power_shower>& schema);

    void start() override;

    int dmgbow = 0, ammobow = 0, speedbow = 0, dmgmw = 0, ammomw = 0, dmgsh = 0, ammosh = 0, dmgdmp = 0, ammodmp = 0,
        dmgsham = 0, ammosham = 0;
    Ref<Text> bowdmg, bowammo, bowspeed, mwdmg, mwammo, mwspeed, shdmg, shammo, shspeed, dmpdmg, dmpammo, dmpspeed,
        shamdmg, shamammo, shamspeed;
};

// A speed or a range as the panel writes it: at most seven significant digits, so 1.6 + 0.075 reads 1.675.
std::string stat_number(float value);

}  // namespace razmgah
