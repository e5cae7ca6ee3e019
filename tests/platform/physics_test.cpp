/*
 * Plays small scenes written in YAML and checks where bodies end up and which events their Witness
 * components hear. A test stages its scene, changes positions, velocities or layers on the live
 * objects, lets time pass with run() or run_frames(), and compares. Physics moves in steps of 0.02
 * seconds while frames come 60 to the second, and many expected numbers follow from one or the
 * other. Queries are checked without any step in between.
 */
#include "platform/physics/physics.hpp"

#include "support/physics_stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// One unit thick and centred at -0.5, so its top is at y = 0 and heights in the tests read as
// heights above ground.
const std::string ground = "- {name: Ground, at: [0, -0.5], BoxCollider: {size: [100, 1]}}\n";

class PhysicsTest : public PhysicsStage {
protected:
    // Keeps the order of the query, which the tests compare as well as the names.
    std::vector<std::string> names_at(Vec2 center, float radius, LayerMask mask = LayerMask::all()) {
        std::vector<std::string> names;
        for (Collider* each : physics().overlap_circle(center, radius, mask)) names.push_back(each->object().name());
        return names;
    }
};

TEST_F(PhysicsTest, ForceActsForOneStepOnTheMassOfTheBody) {
    stage("- {name: Ball, Rigidbody: {mass: 2, gravity_scale: 0}, CircleCollider: {radius: 3}}");
    // One step of 0.02 seconds gives 300 / 2 * 0.02 = 3. Were the force to last the whole second,
    // the speed would be 150.
    get<Rigidbody>("Ball").add_force({300, 0});
    object("Ball").scale.x = -1;
    run(1);
    EXPECT_NEAR(get<Rigidbody>("Ball").velocity.x, 3, 1e-4);
}

TEST_F(PhysicsTest, MotionIsEvenFromFrameToFrameAndMovingTheObjectTeleports) {
    for (const std::string kinematic : {"false", "true"}) {
        stage("- {name: Ball, Rigidbody: {gravity_scale: 0, velocity: [6, 0], kinematic: " + kinematic + "}}");
        Vec2& position = object("Ball").position;
        // Lets the motion get going before single frames are measured.
        run_frames(3);
        for (int frame = 0; frame < 12; ++frame) {
            const float before = position.x;
            run_frames(1);
            // 6 units a second is 0.1 a frame. A frame is shorter than a physics step, so without
            // smoothing some frames would show no motion and others too much.
            EXPECT_NEAR(position.x - before, 0.1, 1e-4);
        }
        // Written straight to the object, as game code would do it: the body must go on from there
        // with its old velocity, 50 + 6 = 56, and keep y exactly.
        position = {50, 7};
        run(1);
        EXPECT_NEAR(position.x, 56, 0.15);
        EXPECT_EQ(position.y, 7);
    }
}

TEST_F(PhysicsTest, StandingBodyKeepsOneContactThroughMirroringUntilItsLayerChanges) {
    stage(ground + R"(
- name: Hero
  at: [0, 0.5]
  Rigidbody: {freeze_rotation: true}
  Witness: {enabled: false}
  children: [{name: Feet, at: [1, 0], CapsuleCollider: {size: [0.6, 1]}}])");
    run(3);
    Witness& hero = get<Witness>("Hero");
    hero.stays = 0;
    // Mirroring the parent swings Feet from x = 1 to x = -1. The contact must survive that, so no
    // second hit may be heard.
    object("Hero").scale.x = -1;
    run(1);
    // One second has 50 steps, and one contact reports one stay in each.
    EXPECT_EQ(hero.stays, 50);
    EXPECT_NEAR(object("Hero").position.y, 0.5, 0.02);
    EXPECT_THAT(names_at({-1, 0.5F}, 0.1F), ElementsAre("Feet"));
    EXPECT_THAT(hero.events, ElementsAre("hit Ground"));

    // On this layer Feet no longer meets the ground, so the standing contact has to end and the
    // body falls.
    object("Feet").layer = ghost_layer;
    run(1);
    EXPECT_THAT(hero.events, ElementsAre("hit Ground", "part Ground"));
    EXPECT_LT(object("Hero").position.y, -3);
}

TEST_F(PhysicsTest, EveryEnterGetsItsExitHoweverTheOtherGoes) {
    stage(ground + R"(
- {name: Zone, BoxCollider: {trigger: true}, Witness: {}}
- {name: Guest, Rigidbody: {kinematic: true}, CircleCollider: {}})");
    auto& events = get<Witness>("Zone").events;
    // Returns a copy of what was heard during one change. The list is emptied first, so each
    // expectation stands by itself.
    const auto after = [&](const std::function<void()>& change) {
        events.clear();
        change();
        run(0.1);
        return events;
    };
    Collider& zone = get<Collider>("Zone");
    SceneObject& guest = object("Guest");
    EXPECT_THAT(after([] {}), ElementsAre("enter Guest"));
    // Off and on again between two steps leaves the overlap as it was, yet both events are due.
    EXPECT_THAT(after([&] { zone.set_enabled(false), zone.set_enabled(true); }),
                ElementsAre("exit Guest", "enter Guest"));
    EXPECT_THAT(after([&] { guest.deactivate(); }), ElementsAre("exit Guest"));
    EXPECT_THAT(after([&] { guest.activate(); }), ElementsAre("enter Guest"));
    EXPECT_THAT(after([&] { guest.destroy(); }), ElementsAre("exit Guest"));
}

TEST_F(PhysicsTest, PickUpIsTakenOnceAndTheTakerHearsOfIt) {
    stage(R"(
- {name: Coin, CircleCollider: {trigger: true}, Witness: {}}
- {name: Hero, Rigidbody: {gravity_scale: 0}, CircleCollider: {}, BoxCollider: {}, Witness: {}})");
    // The Hero touches with two shapes, so the Coin could be entered twice. It goes away during
    // the first event, and the Hero must still hear the exit.
    get<Witness>("Coin").on_enter = [&](Collider&) { object("Coin").deactivate(); };
    run(0.1);
    EXPECT_THAT(get<Witness>("Coin").events, ElementsAre("enter Hero"));
    EXPECT_THAT(get<Witness>("Hero").events, ElementsAre("enter Coin", "exit Coin"));
}

TEST_F(PhysicsTest, FastShotNoticesAThinWall) {
    stage(R"(
- {name: Wall, at: [2.4, 0], BoxCollider: {size: [0.05, 4]}}
- {name: Shot, Rigidbody: {velocity: [80, 0]}, CircleCollider: {radius: 0.05, trigger: true}, Witness: {}})");
    // At 80 units a second a step covers 1.6, from 1.6 to 3.2, so the wall at 2.4 lies between two
    // steps where neither end touches it.
    run(0.2);
    EXPECT_THAT(get<Witness>("Shot").events, ElementsAre("enter Wall", "exit Wall"));
}

TEST_F(PhysicsTest, OneWayPlatformHoldsOnlyWhatGotAllTheWayUp) {
    stage(ground + R"(
- {name: Ledge, at: [0, 2], BoxCollider: {size: [4, 0.2]}, OneWayPlatform: {}, Witness: {}}
- name: Hero
  Rigidbody: {freeze_rotation: true}
  CircleCollider: {radius: 0.3, offset: [0, 0.3]}
  BoxCollider: {size: [0.5, 0.6], offset: [0, 1.2]})");
    // The circle's lowest point is the Hero's own position, so the height returned is that of the
    // feet.
    const auto height_after_jump = [&](float speed) {
        get<Rigidbody>("Hero").velocity.y = speed;
        run(3);
        return object("Hero").position.y;
    };
    // With gravity near 9.8 this jump lifts the feet by about 1.7, below the ledge's top at 2.1,
    // while the box, starting 0.9 higher, clears it. One shape above is not enough to stand on.
    EXPECT_NEAR(height_after_jump(5.8F), 0, 0.03);
    EXPECT_THAT(get<Witness>("Ledge").events, IsEmpty());
    EXPECT_NEAR(height_after_jump(12), 2.1, 0.03);
    // Turned over, the ledge no longer holds from above, and the Hero drops to the ground without
    // a jump.
    get<OneWayPlatform>("Ledge").rotational_offset = 180;
    EXPECT_NEAR(height_after_jump(0), 0, 0.03);
    EXPECT_THAT(get<Witness>("Ledge").events, ElementsAre("hit Hero", "part Hero"));
}

TEST_F(PhysicsTest, PlatformMovedInEveryFrameCarriesItsRiderSteadily) {
    stage(R"(
- {name: Lift, at: [200, 0], Rigidbody: {kinematic: true}, BoxCollider: {size: [3, 0.4]}, Witness: {}}
- {name: Hero, at: [200, 1], Rigidbody: {freeze_rotation: true, gravity_scale: 4}, CircleCollider: {}})");
    SceneObject& lift = object("Lift");
    SceneObject& hero = object("Hero");
    // Riding works by parenting: on touch the Hero becomes a child of the Lift and moves with it.
    get<Witness>("Lift").on_enter = [&](Collider& rider) { rider.object().set_parent(&lift); };
    run(1);
    const Vec2 seat = hero.world_position() - lift.position;
    for (int frame = 0; frame < 300; ++frame) {
        // The whole division changes the heading once every 30 frames, by 135 degrees, so the Lift
        // makes sharp turns, upwards and downwards too.
        lift.position += rotated({0.1F, 0}, float(frame / 30) * 135);
        run_frames(1);
        ASSERT_LT(distance(hero.world_position() - lift.position, seat), 0.003) << frame;
    }
    EXPECT_THAT(get<Witness>("Lift").events, ElementsAre("hit Hero"));
}

TEST_F(PhysicsTest, FrozenAxisGivesWayToNothing) {
    stage(R"(
- {name: Raft, Rigidbody: {freeze_y: true, freeze_rotation: true, velocity: [1, 5]}, BoxCollider: {size: [9, 1], friction: 0}}
- {name: Rock, at: [0, 3], Rigidbody: {mass: 5}, CircleCollider: {}})");
    run(2);
    // Exact on purpose: neither its own upward velocity nor the Rock landing on it may move the
    // Raft in y. Having no friction, it still gets 1 * 2 = 2 along x.
    EXPECT_EQ(object("Raft").position.y, 0);
    EXPECT_NEAR(object("Raft").position.x, 2, 0.05);
    // Half the Raft's height and the Rock's radius: 0.5 + 0.5 = 1.
    EXPECT_NEAR(object("Rock").position.y, 1, 0.03);
}

TEST_F(PhysicsTest, QueriesSeeThisVeryMomentNearestFirst) {
    stage(R"(
- {name: Far, at: [3, 0], CapsuleCollider: {size: [1, 3]}}
- {name: Near, at: [50, 0], layer: 1, CircleCollider: {trigger: true}}
- {name: Off, at: [-2, 0], active: false, PolygonCollider: {points: [[0, 0], [-1, 1], [-1, -1]]}})");
    // Far begins at 3 - 0.5 = 2.5, just out of reach; Near is still at 50 and Off is inactive.
    EXPECT_THAT(names_at({}, 2.4F), IsEmpty());
    object("Near").position.x = 1.5F;
    object("Off").activate();
    // No step has run since the changes. The nearest points are 1, 2 and 2.5 away, which gives the
    // order.
    EXPECT_THAT(names_at({}, 2.6F), ElementsAre("Near", "Off", "Far"));
    EXPECT_THAT(names_at({}, 2.6F, {0}), ElementsAre("Off", "Far"));

    const auto hit = physics().raycast({0, 0.3F}, {5, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &get<Collider>("Near"));
    // At a height of 0.3 a circle of radius 0.5 is 0.4 wide to each side, so the ray meets it at
    // 1.5 - 0.4 = 1.1, where the normal's y is 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(hit->distance, 1.1, 0.002);
    EXPECT_NEAR(hit->normal.y, 0.6, 0.05);
    EXPECT_FALSE(physics().linecast({}, {2.4F, 0}, {0}));
    EXPECT_FALSE(physics().linecast({}, {}));
    // A line without length still hits when its point is inside a shape, here Far.
    EXPECT_TRUE(physics().linecast({3, 0}, {3, 0}));
}

TEST_F(PhysicsTest, ShapesWithoutAreaAreHarmlessAndDentedPolygonsAreRefused) {
    stage(ground + R"(
- {name: Flat, scale: [0, 1], Rigidbody: {mass: 0}, BoxCollider: {}, CapsuleCollider: {}}
- {name: Empty, Rigidbody: {}, BoxCollider: {size: [0, 0]}, CircleCollider: {radius: 0}, CapsuleCollider: {size: 0}})");
    run(1);
    EXPECT_LT(object("Empty").position.y, -3);
    // The corner (1, 1) lies inside the line from (4, 0) to (0, 4), which makes the dent.
    EXPECT_THAT([&] { stage("- {name: A, PolygonCollider: {points: [[0, 0], [4, 0], [1, 1], [0, 4]]}}"); },
                ThrowsMessage<ContentError>(HasSubstr("convex")));
}

}  // namespace
}  // namespace razmgah
