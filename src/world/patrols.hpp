// Walking a round of waypoints, turning about at each: a passer-by that never stops, and a guard that stands a while
// at each end and whom the fighter's mine stops.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Animator;
class AudioSource;

// Walks on without a stop, and turns about a little before each waypoint.
class waypointwalk : public Component {
public:
    static void describe(Schema<waypointwalk>& schema);

    void update() override;

    std::vector<Ref<SceneObject>> waypoints;  // visited in order, then from the first again
    int current = 0;                          // the one walked to
    float arot = 1;                           // the sign of its facing after the next turn, negated
    float speed = 2;
    float WPradius = 1;  // within which a waypoint counts as reached
};

// Walks to a waypoint, stands there 4 s still facing the way it came, then turns about and walks to the next. A mine
// stops it for 6.75 s, after which it walks on, 2 faster after its first mine.
class waypointwith_wait : public Component {
public:
    static void describe(Schema<waypointwith_wait>& schema);

    void update() override;

    void minechange();  // a mine has gone off under it

    std::vector<Ref<SceneObject>> waypoints;
    int current = 0;
    int changer = 0;  // 1 while it stands at a waypoint
    int arot = 1;
    int mine = 0;  // 0 walking or standing, 1 stopped by a mine, anything else idle
    float speed = 2;
    float WPradius = 1;
    std::string speedbooster = "f";  // "t" once it has had its one gain of speed
    Ref<AudioSource> walksnd;

private:
    TimedRoutine LateCall();
    TimedRoutine minereset(int stop);
    void walk_on();
    void set_trigger(std::string_view name) const;

    int stops_ = 0;  // mines so far; only the latest one's stop counts
    bool stopped_ = false;
};

}  // namespace razmgah
