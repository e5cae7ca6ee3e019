// Counts the launches, and sets up the save on the very first one.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class firsttime : public Component {
public:
    static void describe(Schema<firsttime>& schema);

    void start() override;

    Ref<SceneObject> help;  // shown on the very first run
    int IsFirst = 0;        // the two first-run latches as they were at the start; 0 means not yet passed
    int IsFirst2 = 0;
};

}  // namespace razmgah
