// A colour button: writes one colour of the fighter's look into the save and has the preview show it.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace razmgah {

// One per swatch; the page sets every field. `Color_SET` writes a colour name (hair, beard, brows, eyes);
// `Color_SET_Helmet` writes a material index into whichever "_cl" key `prefsname` names, gear or weapon.
class color_custom : public Component {
public:
    static void describe(Schema<color_custom>& schema);

    void Color_SET();
    void Color_SET_Helmet();

    std::string s = "f";  // "t": the swatch sits in the weapon shop and refreshes its weapon preview
    std::string prefsname;
    std::string color;
    int HELMET_COLOR = 0;

private:
    void refresh() const;
};

}  // namespace razmgah
