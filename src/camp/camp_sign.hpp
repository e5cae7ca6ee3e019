// The camp's doors: walking up to a building or a stall calls up its button, and walking away puts it away again.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

// Shows its object while the player stands in its trigger. Only the player's leaving hides it, so nothing else that
// passes through can shut it under the player's finger.
class camp_sign final : public Component {
public:
    static void describe(Schema<camp_sign>& schema);

    void start() override { uiobject.deactivate(); }
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<SceneObject> uiobject;
};

}  // namespace razmgah
