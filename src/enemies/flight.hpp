// Flies an enemy to the player, around whatever is in the way.
#pragma once

#include "platform/paths/seeker.hpp"

namespace razmgah {

class Rigidbody;

class enemyAI : public Component {
public:
    static void describe(Schema<enemyAI>& schema);

    void start() override;
    void fixed_update() override;

    void UpdatePath();
    void OnPathComplete(const Route& route);

    Ref<SceneObject> target;
    Ref<SceneObject> face;  // mirrored to look the way it flies
    int x1 = 0;             // its horizontal scale when flying left
    float speed = 200;
    float newxWaypointDistance = 3;  // within which a waypoint counts as reached
    std::optional<Route> path;
    int currentWaypoint = 0;
    bool reachEndOfPath = false;
    Ref<Seeker> seeker;
    Ref<Rigidbody> rb;

private:
    TimedRoutine keep_planning();
};

}  // namespace razmgah
