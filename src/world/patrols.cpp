#include "world/patrols.hpp"

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float wait_seconds = 4;
constexpr float mine_seconds = 6.75F;
constexpr float gain_after_mine = 2;

// Steps toward the point by at most `most`, never past it.
void step_toward(SceneObject& walker, Vec2 goal, float most) {
    const Vec2 from = walker.world_position();
    const float away = distance(from, goal);
    walker.set_world_position(away <= most ? goal : from + (goal - from) * (most / away));
}

}  // namespace

void waypointwalk::describe(Schema<waypointwalk>& schema) {
    schema.field("waypoints", &waypointwalk::waypoints);
    schema.field("current", &waypointwalk::current);
    schema.field("arot", &waypointwalk::arot);
    schema.field("speed", &waypointwalk::speed);
    schema.field("WPradius", &waypointwalk::WPradius);
}

void waypointwalk::update() {
    if (std::size_t(current) >= waypoints.size()) current = 0;  // a waypoint past the list walks from the first
    if (waypoints.empty() || !waypoints[std::size_t(current)]) return;
    if (distance(object().world_position(), waypoints[std::size_t(current)]->world_position()) < WPradius) {
        object().scale.x = -arot;
        arot = -arot;
        if (std::size_t(++current) >= waypoints.size()) current = 0;
        if (!waypoints[std::size_t(current)]) return;
    }
    step_toward(object(), waypoints[std::size_t(current)]->world_position(), speed * clock().delta());
}

void waypointwith_wait::describe(Schema<waypointwith_wait>& schema) {
    schema.field("waypoints", &waypointwith_wait::waypoints);
    schema.field("current", &waypointwith_wait::current);
    schema.field("changer", &waypointwith_wait::changer);
    schema.field("arot", &waypointwith_wait::arot);
    schema.field("mine", &waypointwith_wait::mine);
    schema.field("speed", &waypointwith_wait::speed);
    schema.field("WPradius", &waypointwith_wait::WPradius);
    schema.field("speedbooster", &waypointwith_wait::speedbooster);
    schema.field("walksnd", &waypointwith_wait::walksnd);
    schema.operation("minechange", &waypointwith_wait::minechange);
}

void waypointwith_wait::update() {
    if (auto* animator = object().get<Animator>()) animator->set_number("pace", speed);
    if (mine == 1) {
        // Stopped by a mine, or by the scene: either way it walks on by itself.
        if (!stopped_) {
            stopped_ = true;
            minereset(stops_);
        }
        if (walksnd) walksnd->stop();
        return;
    }
    if (std::size_t(current) >= waypoints.size()) current = 0;
    if (mine != 0 || waypoints.empty() || !waypoints[std::size_t(current)]) return;
    const Vec2 goal = waypoints[std::size_t(current)]->world_position();
    if (distance(object().world_position(), goal) < WPradius && changer == 0) {
        if (walksnd) walksnd->stop();
        changer = 1;
        set_trigger("idle");
        LateCall();
    }
    // While it stands it settles onto the waypoint.
    step_toward(object(), goal, speed * clock().delta());
}

TimedRoutine waypointwith_wait::LateCall() {
    co_await seconds(wait_seconds);
    if (mine != 0) co_return;
    walk_on();
}

// Turns about and walks to the next waypoint.
void waypointwith_wait::walk_on() {
    changer = 0;
    set_trigger("walk");
    play(walksnd.get());
    object().scale = {float(-arot), 1};
    arot = -arot;
    if (std::size_t(++current) >= waypoints.size()) current = 0;
}

void waypointwith_wait::minechange() {
    mine = 1;
    // A second mine before the guard has walked on stops it afresh.
    stopped_ = true;
    minereset(++stops_);
}

// A guard that was standing at a waypoint when the mine went off walks on from there: the mine cut its stand short.
TimedRoutine waypointwith_wait::minereset(int stop) {
    co_await seconds(mine_seconds);
    if (stop != stops_) co_return;
    stopped_ = false;
    if (speedbooster == "f") {
        speed += gain_after_mine;
        speedbooster = "t";
    }
    mine = 0;
    if (changer == 1) {
        walk_on();
    } else {
        set_trigger("walk");
        play(walksnd.get());
    }
}

void waypointwith_wait::set_trigger(std::string_view name) const {
    if (auto* animator = object().get<Animator>()) animator->set_trigger(name);
}

}  // namespace razmgah
