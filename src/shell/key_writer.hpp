// Lets a scene write a save key of its own choosing.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class PREFS_SAVER : public Component {
public:
    static void describe(Schema<PREFS_SAVER>& schema);

    void prefsave();
    void prefsaveInt();

    std::string prefsname;   // the key
    std::string prefsvalue;  // what prefsave writes
    int prefsint = 0;        // what prefsaveInt writes
};

}  // namespace razmgah
