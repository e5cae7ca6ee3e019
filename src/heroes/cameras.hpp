// The cameras of a level.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class Framing;

// Makes the virtual camera on its object follow the player.
class camerascript : public Component {
public:
    static void describe(Schema<camerascript>& schema);

    void start() override;
    void update() override;

    void zoomINatck() { widen(-1); }
    void zoomOUTatck() { widen(1); }

    Ref<Framing> cin;  // the camera's framing
    Ref<SceneObject> player;
    float lookahead = 0;  // seconds

private:
    void widen(float angle);
};

// Swaps the camera on its object between the depths 0 and 1.
class cam_priority : public Component {
public:
    static void describe(Schema<cam_priority>& schema);

    void changepriority();
};

}  // namespace razmgah
