// Virtual cameras each propose a shot; the brain gives the real camera the one of the highest priority.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// How a virtual camera keeps its target on screen. It lies on the camera's object or below it.
class Framing final : public Component {
public:
    static void describe(Schema<Framing>& schema);

    // Where the view's centre goes in this frame. A target that is new or has leapt out of sight is framed at once.
    Vec2 next_center(Vec2 center, Vec2 view_size, const SceneObject& target);

    // Where the target belongs, as shares of the screen from its top left.
    float screen_x = 0.5F;
    float screen_y = 0.5F;
    float lookahead_time = 0;  // frames where the target will be after this many seconds of its sideways motion
    Vec2 damping{0.2F, 0.3F};  // about how many seconds the view lags behind
    Vec2 dead_zone;            // the share of the screen within which the target moves without the view following
    float headroom = 0;  // the share of the screen that the target can jump; the view rises only once it has landed

private:
    void update_floor(float height, float rise, float view_height);

    Ref<const SceneObject> target_;
    Vec2 last_point_;
    Vec2 view_velocity_;
    float floor_ = 0;      // the height that is framed
    float level_for_ = 0;  // seconds since the target last moved up or down
    float target_speed_ = 0;
    float target_acceleration_ = 0;
};

// Its object stands at the centre of its shot.
class VirtualCamera final : public Component {
public:
    static void describe(Schema<VirtualCamera>& schema);

    void track();

    int priority = 0;
    Ref<SceneObject> follow;  // without one, or without a Framing, the camera stays where it is
    float field_of_view = 60;
    Rect bounds{{-1e6F, -1e6F}, {1e6F, 1e6F}};  // the part of the world that may be seen
};

// The base of what is placed by where the camera is, and would tremble if it went by the frame before.
class CameraFollower : public Component {
public:
    void start() override { late_update(); }
    void late_update() override;

    // Once a frame, after the cameras have moved.
    virtual void follow_camera() = 0;
};

// Moves its object, and sets the lens of the Camera on it or below it. A Camera on a child is free to shake.
class CameraBrain final : public Component {
public:
    static void describe(Schema<CameraBrain>& schema);

    void drive();

    float blend_time = 1;

private:
    friend class CameraFollower;
    friend void drive_cameras(const Scene& scene);

    VirtualCamera* choose() const;
    void call_followers();

    std::vector<Ref<CameraFollower>> followers_;  // of this frame
    Ref<VirtualCamera> live_;
    // How the picture differed from the live camera's at the switch; the blend lets that fade.
    Vec2 position_gap_;
    float lens_gap_ = 0;
    float since_switch_ = 0;
    bool has_filmed_ = false;
};

// The engine's side: once a frame, when everything else has moved.
void drive_cameras(const Scene& scene);

}  // namespace razmgah
