// The things hidden in the fighter's levels, and the gallery of those found.
#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace razmgah {

class AudioSource;

// A pick-up. A one-time item gives experience once and is not laid again once taken; a plain one is back each visit.
class pickupItem : public Component {
public:
    static void describe(Schema<pickupItem>& schema);

    void start() override;
    void on_trigger_enter(Collider& other) override;

    std::string slot;       // written to its key when taken
    std::string prefsname;  // its key
    std::string ontime = "f";
    Ref<AudioSource> audioclaim;

    bool taken() const;
};

// The gallery of the fourteen one-time items, with one description read at a time.
class INVENTORY : public Component {
public:
    static constexpr int items = 14;

    static void describe(Schema<INVENTORY>& schema);

    void start() override;
    void show_text(int which);  // Text0 ... Text14

    std::array<Ref<SceneObject>, items + 1> text;    // the descriptions, 0 to 14
    std::array<Ref<SceneObject>, items + 1> hidden;  // the pictures, 1 to 14
};

}  // namespace razmgah
