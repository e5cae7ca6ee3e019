/*
 * Plans and steers at two different paces. A routine asks the seeker for a route every half
 * second, and each physics step pushes the body towards the current waypoint of the last good
 * route. Both sides share path and currentWaypoint.
 */
#include "enemies/flight.hpp"

#include "platform/clock/clock.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float seconds_between_routes = 0.5F;
constexpr float least_turning_force = 0.01F;
constexpr float shortest_way_with_a_heading = 0.00001F;

}  // namespace

void enemyAI::describe(Schema<enemyAI>& schema) {
    schema.field("target", &enemyAI::target);
    schema.field("face", &enemyAI::face);
    schema.field("x1", &enemyAI::x1);
    schema.field("speed", &enemyAI::speed);
    schema.field("newxWaypointDistance", &enemyAI::newxWaypointDistance);
    schema.field("currentWaypoint", &enemyAI::currentWaypoint);
    schema.field("reachEndOfPath", &enemyAI::reachEndOfPath);
    schema.field("seeker", &enemyAI::seeker);
    schema.field("rb", &enemyAI::rb);
    schema.operation("UpdatePath", &enemyAI::UpdatePath);
}

void enemyAI::start() {
    seeker = object().get<Seeker>();
    rb = object().get<Rigidbody>();
    keep_planning();
}

TimedRoutine enemyAI::keep_planning() {
    while (true) {
        UpdatePath();
        co_await seconds(seconds_between_routes);
    }
}

void enemyAI::UpdatePath() {
    // The hero may enter the scene after the flyer.
    if (!target) target = scene().find_tagged(tags::player);
    if (!target || !seeker || !seeker->idle()) return;
    // Holds a Ref and not a bare pointer, so a route that arrives after the flyer is gone is
    // dropped.
    seeker->request(object().world_position(), target->world_position(), [self = Ref(this)](const Route& route) {
        if (self) self->OnPathComplete(route);
    });
}

// A failed search leaves the old route in use. A new one starts again at 0, since the old index
// means nothing in it.
void enemyAI::OnPathComplete(const Route& route) {
    if (route.error) return;
    path = route;
    currentWaypoint = 0;
}

void enemyAI::fixed_update() {
    if (!path || !rb) return;
    reachEndOfPath = std::size_t(currentWaypoint) >= path->waypoints.size();
    if (reachEndOfPath) return;

    const Vec2 way = path->waypoints[std::size_t(currentWaypoint)] - object().world_position();
    const float gap = length(way);
    // On top of the waypoint the gap is near 0, and dividing by it would give no usable direction.
    const Vec2 heading = gap > shortest_way_with_a_heading ? way / gap : Vec2{};
    const Vec2 force = heading * speed * physics_step;
    rb->add_force(force);
    if (gap < newxWaypointDistance) ++currentWaypoint;
    // A nearly vertical push leaves the face as it is, so it does not flicker from side to side.
    if (face && std::abs(force.x) >= least_turning_force) face->scale = {force.x > 0 ? -float(x1) : float(x1), 1};
}

}  // namespace razmgah
