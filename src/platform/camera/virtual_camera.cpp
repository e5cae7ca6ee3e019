/*
 * Moves the cameras once a frame in three passes, whose order matters. Running virtual cameras
 * first place their own objects; running brains then read those positions and blend their object
 * and Camera towards the chosen shot; last, the brains call the followers that queued up in
 * late_update. Framing works out the movement for a virtual camera and keeps what must last
 * between frames: the target, its last position, the smoothed speeds and the framed height.
 */
#include "platform/camera/virtual_camera.hpp"

#include "platform/clock/clock.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float lookahead_smoothing = 0.4F;  // seconds; turning round must not whip the view across
constexpr float teleport_speed = 60;         // anything faster was put there, and says nothing of where it is going
constexpr float level_speed = 0.5F;          // rising or sinking more slowly than this counts as standing,
constexpr float landing_time = 0.1F;         // if it lasts longer than the top of a jump
constexpr float floor_smoothing = 0.3F;

// The part of an offset that sticks out of the slack: with a slack of 2, an offset of 5 gives 3,
// -5 gives -3 and 1 gives 0.
float beyond(float offset, float slack) {
    return offset - std::clamp(offset, -std::abs(slack), std::abs(slack));
}

// A view that is too big for the bounds is centred on them.
float confined(float center, float view, float from, float to) {
    // With bounds from 0 to 100 and a view of 20, the centre stays between 10 and 90. With bounds
    // from 0 to 10 it is 5.
    return to - from < view ? (from + to) / 2 : std::min(std::max(center, from + view / 2), to - view / 2);
}

template <class T>
void each_running(const Scene& scene, void (T::*work)()) {
    // The cast below holds because the list is asked for by the type id of T.
    for (Component* component : scene.find_all(type_id<T>())) {
        if (component->running()) (static_cast<T*>(component)->*work)();
    }
}

}  // namespace

void Framing::describe(Schema<Framing>& schema) {
    schema.field("screen_x", &Framing::screen_x);
    schema.field("screen_y", &Framing::screen_y);
    schema.field("lookahead_time", &Framing::lookahead_time);
    schema.field("damping", &Framing::damping);
    schema.field("dead_zone", &Framing::dead_zone);
    schema.field("headroom", &Framing::headroom);
}

void Framing::update_floor(float height, float rise, float view_height) {
    const float elapsed = clock().delta();
    // The rise is a distance for this frame, so the speed limit is scaled to match: at 0.02
    // seconds it is 0.01. One faster frame starts the count again.
    level_for_ = std::abs(rise) < level_speed * elapsed ? level_for_ + elapsed : 0;
    if (level_for_ > landing_time) floor_ = mix(floor_, height, clamp01(elapsed / floor_smoothing));
    // The floor never lies above the target, so a fall is followed at once. With a headroom of
    // 0.25 and a view 12 high, it lags at most 3 below.
    floor_ = std::min(std::max(floor_, height - headroom * view_height), height);
}

Vec2 Framing::next_center(Vec2 center, Vec2 view_size, const SceneObject& target) {
    const Vec2 point = target.world_position();
    const Vec2 motion = point - last_point_;
    // A screen_x of 0.25 puts the centre a quarter of the view to the right of the target. The
    // sign is turned round for screen_y, which counts from the top while the world's height grows
    // upwards.
    const Vec2 framed = point + Vec2{0.5F - screen_x, screen_y - 0.5F} * view_size;
    const bool cut = target_ != &target || length(motion) > view_size.y;
    last_point_ = point;
    // A cut forgets the old speeds and floor; otherwise the view would drift on with the motion of
    // the former target or place.
    if (cut) {
        target_ = &target;
        view_velocity_ = {};
        floor_ = point.y;
        target_speed_ = target_acceleration_ = 0;
        return framed;
    }

    const float elapsed = clock().delta();
    // In a pause the view holds still, and the division below is kept from a zero.
    if (elapsed <= 0) return center;
    if (const float speed = motion.x / elapsed; std::abs(speed) < teleport_speed) {
        target_speed_ = smooth_damp(target_speed_, speed, target_acceleration_, lookahead_smoothing, elapsed);
    }
    update_floor(point.y, motion.y, view_size.y);
    // The floor takes the place of the target's own height, so a jump within the headroom does not
    // lift the view.
    const Vec2 offset = framed + Vec2{target_speed_ * lookahead_time, floor_ - point.y} - center;
    // Halved because the zone reaches to both sides: a share of 0.2 in a view 20 wide leaves 2
    // each way.
    const Vec2 slack = dead_zone * view_size / 2;
    return {smooth_damp(center.x, center.x + beyond(offset.x, slack.x), view_velocity_.x, damping.x, elapsed),
            smooth_damp(center.y, center.y + beyond(offset.y, slack.y), view_velocity_.y, damping.y, elapsed)};
}

void VirtualCamera::describe(Schema<VirtualCamera>& schema) {
    schema.field("priority", &VirtualCamera::priority);
    schema.field("follow", &VirtualCamera::follow);
    schema.field("field_of_view", &VirtualCamera::field_of_view);
    schema.field("bounds", &VirtualCamera::bounds);
}

void VirtualCamera::track() {
    const Vec2 view = Camera::view_size_at(field_of_view, engine().screen_size);
    Vec2 center = object().world_position();
    auto* framing = object().get_in_children<Framing>();
    // The object still stands where the last frame left it, bounds applied, so the damping goes on
    // from the position in use and not from one beyond the bounds.
    if (follow && framing) center = framing->next_center(center, view, *follow);
    object().set_world_position({confined(center.x, view.x, bounds.min.x, bounds.max.x),
                                 confined(center.y, view.y, bounds.min.y, bounds.max.y)});
}

void CameraBrain::describe(Schema<CameraBrain>& schema) {
    schema.field("blend_time", &CameraBrain::blend_time);
}

// Among equals the live one stays, and else the first in the scene wins.
VirtualCamera* CameraBrain::choose() const {
    VirtualCamera* best = live_ && live_->running() ? live_.get() : nullptr;
    for (Component* component : scene().find_all(type_id<VirtualCamera>())) {
        auto* each = static_cast<VirtualCamera*>(component);
        if (each->running() && (!best || each->priority > best->priority)) best = each;
    }
    return best;
}

void CameraBrain::drive() {
    auto* camera = object().get_in_children<Camera>();
    VirtualCamera* chosen = choose();
    if (!camera || !chosen) return;

    const Vec2 center = chosen->object().world_position();
    if (chosen != live_ && has_filmed_) {
        // Measured from where the object is now, so a switch in the middle of a blend starts
        // without a jump. From 4 to a shot at 10 the gap is -6; with half of it remaining the
        // object stands at 7.
        position_gap_ = object().world_position() - center;
        lens_gap_ = camera->field_of_view - chosen->field_of_view;
        since_switch_ = 0;
    }
    live_ = chosen;
    has_filmed_ = true;

    since_switch_ += clock().delta();
    // A blend_time of 0 fails the comparison, which gives a hard cut and avoids dividing by zero.
    const float remaining = since_switch_ < blend_time ? 1 - smooth_step(since_switch_ / blend_time) : 0;
    object().set_world_position(center + position_gap_ * remaining);
    camera->field_of_view = chosen->field_of_view + lens_gap_ * remaining;
}

void CameraBrain::call_followers() {
    for (CameraFollower* follower : followers_) {
        // A follower may have been destroyed since it queued up, which leaves its reference empty.
        if (follower) follower->follow_camera();
    }
    followers_.clear();
}

void CameraFollower::late_update() {
    auto* brain = scene().find<CameraBrain>();
    // Without a running brain nothing would empty the queue, so the follower is called straight
    // away.
    if (brain && brain->running()) {
        brain->followers_.emplace_back(this);
    } else {
        follow_camera();
    }
}

void drive_cameras(const Scene& scene) {
    each_running(scene, &VirtualCamera::track);
    each_running(scene, &CameraBrain::drive);
    each_running(scene, &CameraBrain::call_followers);
}

}  // namespace razmgah
