// What the clips of a scripted scene work with: the player, the music and the cameras.
#pragma once

#include <array>

#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// Moves, hides and shows the player in scripted scenes.
class littlemove final : public Component {
public:
    static void describe(Schema<littlemove>& schema);
    void start() override;

    void teleport();
    void DISPL();
    void ACTIVEPL() { PLAYER.activate(); }
    void TeleportchangeX(float x) { left = x; }
    void TeleportchangeY(float y) { right = y; }
    void WalkOnly() { set_walk_only("t"); }      // the fighter only walks, however far the joystick is pushed
    void WalkOnly_OFF() { set_walk_only("f"); }  // and runs again

    Ref<SceneObject> PLAYER;
    float left = 0, right = 0;  // the x and the y to teleport to

private:
    void set_walk_only(std::string_view walk_only);
};

// Hands the priority of 1 from one of three virtual cameras to another.
class vcamswitcher final : public Component {
public:
    static void describe(Schema<vcamswitcher>& schema);

    void switch_to(std::size_t index);

    std::array<Ref<VirtualCamera>, 3> cameras;
};

// Lets a clip's events reach the music and the cameras.
class MUSIC_ON : public Component {
public:
    static void describe(Schema<MUSIC_ON>& schema);

    void Switch_cam0();
    void Switch_cam1() { switch_camera(1); }

private:
    void switch_camera(std::size_t index);
};

}  // namespace razmgah
