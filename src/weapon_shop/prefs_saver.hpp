// Lets a scene write a save key of its own choosing, and hand the fighter one of three weapons without the shop.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class PREFS_SAVER : public Component {
public:
    static void describe(Schema<PREFS_SAVER>& schema);

    void prefsave();
    void prefsaveInt();

    // The weapons given: the club, the knife and the shotgun, as the weapon shop's own selects of those rows give
    // them. The gear weight takes the new weapon at its next reckoning.
    void potk0slct();
    void knife0slct();
    void shotyslct();

    std::string prefsname;   // the key
    std::string prefsvalue;  // what prefsave writes
    int prefsint = 0;        // what prefsaveInt writes
};

}  // namespace razmgah
