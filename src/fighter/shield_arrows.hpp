// The arrows that stick in the fighter's shield, and fall out of it when it breaks.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class ArrowOnShield : public Component {
public:
    static void describe(Schema<ArrowOnShield>& schema);

    void on_trigger_enter(Collider& other) override;

    void shieldbroke();  // every stuck arrow goes

    std::vector<Ref<SceneObject>> stuckarrows, stuckarrows1;  // two sets of 7, hidden until an arrow sticks
    Template effect;                                          // where an arrow strikes
};

}  // namespace razmgah
