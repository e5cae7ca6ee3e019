// The layers behind and before a level, and props that mind which way they face.
#pragma once

#include <vector>

#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Camera;

// A layer that scrolls at its own rate and never ends. Copies of its sprite must lie on both sides of it.
class PARALLEX final : public CameraFollower {
public:
    static void describe(Schema<PARALLEX>& schema);
    void start() override;
    void follow_camera() override;

    float lenght = 0;    // of the sprite
    float startpos = 0;  // the x that the layer is anchored at
    Ref<SceneObject> cam;
    float PARALLEXeffect = 0;  // 0 stays in the world, 1 goes with the camera
};

// Keeps a layer at a height of the screen, however high the camera climbs.
class ScreenHeight final : public CameraFollower {
public:
    static void describe(Schema<ScreenHeight>& schema);
    void follow_camera() override;

    Ref<Camera> cam;
    float height = 0;  // from -0.5, the bottom edge, to 0.5
    float give = 0;    // the most that it sinks as the camera climbs, or rises as that goes down
    float level = 0;   // the camera's y at which it does neither
};

// A strip that drifts to the left and jumps back. It drifts within its parent, so that it can ride on a layer that
// follows the camera.
class MoveBackground final : public Component {
public:
    static void describe(Schema<MoveBackground>& schema);
    void update() override;

    float speed = 0;
    float x = 0;
    float PontoDeDestino = 0;  // the x at which it jumps
    float PontoOriginal = 0;   // and where to
};

// Shows one of the variants that are hidden.
class randomback final : public Component {
public:
    static void describe(Schema<randomback>& schema);
    void start() override;

    std::vector<Ref<SceneObject>> variants;
};

// Turns a prop, drawn facing left, to the player once.
class ROTTOPL final : public Component {
public:
    static void describe(Schema<ROTTOPL>& schema);
    void start() override;

    float rot = 1;  // its size
    Ref<SceneObject> player1;
};

// Mirrors a label against its carrier, so that it reads the same whichever way that faces.
class textrotation final : public Component {
public:
    static void describe(Schema<textrotation>& schema);
    void late_update() override;  // after whatever turns the carrier in this frame

    float x = 1, y = 1;
    Ref<SceneObject> EN;  // the carrier
};

// Marks an object that is mirrored.
class flip final : public Component {};

}  // namespace razmgah
