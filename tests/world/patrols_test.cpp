// Rounds along waypoints: the passer-by's turns, the guard's stands, and how the fighter's mine stops a guard.

#include "world/patrols.hpp"
#include "enemies/guards.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// A guard on a round from x 10 to 0 and back at speed 2, starting at 10 bound for 0, and a mine that the test moves
// into its path. Its sight is left out.
constexpr const char* round = R"(
- {name: West, at: [0, 0]}
- {name: East, at: [10, 0]}
- name: Guard
  at: [10, 0]
  scale: [-1, 1]
  tag: watcher
  layer: enemy_shield
  Rigidbody: {kinematic: true}
  BoxCollider: {size: [0.6, 2.8], offset: [0, 1.4], trigger: true}
  waypointwith_wait: {waypoints: [West, East], arot: -1, speed: 2}
  enemywatcher: {angerrange: 0, castpoint: Guard, castpoint1: Guard}
- {name: Mine, at: [-50, 0], layer: enemy_sensor, BoxCollider: {size: [0.5, 0.6], offset: [0, 0.3], trigger: true}, mine: {}}
)";

class Patrols : public Stage {
protected:
    waypointwith_wait& stage_round() {
        stage(round);
        return the<waypointwith_wait>();
    }
    float guard_x() const { return object("Guard").world_position().x; }
};

TEST_F(Patrols, APasserByTurnsAboutAtEachWaypointAndNeedsAboutFourSecondsALeg) {
    stage(R"(
- {name: A, at: [10, 0]}
- {name: B, at: [0, 0]}
- {name: Walker, waypointwalk: {waypoints: [A, B], speed: 2}}
)");
    auto& walker = the<waypointwalk>();
    run(4.4);  // it turns a unit before the waypoint, after 9 units
    EXPECT_EQ(walker.current, 0);
    run(0.2);
    EXPECT_EQ(walker.current, 1);
    EXPECT_EQ(object("Walker").scale.x, -1);
    run(4.1);
    EXPECT_EQ(walker.current, 0);
    EXPECT_EQ(object("Walker").scale.x, 1);
}

// It stands 4 s at a waypoint still facing the way it came, settling onto it, and then turns about.
TEST_F(Patrols, AGuardStandsFourSecondsAtEachWaypointAndThenTurns) {
    auto& guard = stage_round();
    run(4.6);
    EXPECT_EQ(guard.changer, 1);
    EXPECT_EQ(object("Guard").scale.x, -1);
    run(3.5);
    EXPECT_NEAR(guard_x(), 0, 0.01);
    EXPECT_EQ(guard.changer, 1);
    run(0.6);
    EXPECT_EQ(guard.changer, 0);
    EXPECT_EQ(guard.current, 1);
    EXPECT_EQ(object("Guard").scale.x, 1);
    EXPECT_GT(guard_x(), 0.3);
}

// A mine stops the guard for 6.75 s wherever it is; then it walks on, 2 faster after its first mine only. A guard
// that was standing at a waypoint when the mine went off walks on to the next one instead of standing for ever.
TEST_F(Patrols, AMinedGuardStandsForItsTimeAndThenWalksOn) {
    const struct {
        const char* name;
        float mine_x, wait_first;
        int heading;   // the waypoint it walks to after the stop
        float facing;  // and its facing then
    } cases[] = {
        {"walking", 5, 0, 0, -1},
        {"standing at its waypoint", 0, 6, 1, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto& guard = stage_round();
        run(each.wait_first);
        object("Mine").position.x = each.mine_x;
        for (int frame = 0; frame < 300 && guard.mine == 0; ++frame) run_frames(1);
        ASSERT_EQ(guard.mine, 1);
        const float stopped_at = guard_x();
        run(6.6);
        EXPECT_EQ(guard.mine, 1);
        EXPECT_EQ(guard_x(), stopped_at);
        EXPECT_EQ(the<enemywatcher>().mine, 1);
        run(0.3);
        EXPECT_EQ(guard.mine, 0);
        EXPECT_EQ(the<enemywatcher>().mine, 0);
        EXPECT_EQ(guard.speed, 4);
        EXPECT_EQ(guard.speedbooster, "t");
        run(0.5);
        EXPECT_EQ(guard.current, each.heading);
        EXPECT_EQ(object("Guard").scale.x, each.facing);
        EXPECT_NEAR(std::abs(guard_x() - stopped_at), 2.6, 0.1);  // 0.65 s at 4
        EXPECT_EQ(guard.changer, 0);
    }
}

// The gain comes once: a second mine stops the guard again for the full time, and it walks on no faster.
TEST_F(Patrols, ASecondMineStopsTheGuardAgainWithoutAGain) {
    auto& guard = stage_round();
    guard.minechange();
    run(7);
    ASSERT_EQ(guard.speed, 4);
    guard.minechange();
    run(3);
    guard.minechange();  // before it has walked on: the stop starts afresh
    run(6.7);
    EXPECT_EQ(guard.mine, 1);
    run(0.1);
    EXPECT_EQ(guard.mine, 0);
    EXPECT_EQ(guard.speed, 4);
}

}  // namespace
}  // namespace razmgah
