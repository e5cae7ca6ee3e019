/*
 * Tests the animation system with content of its own: a two-bone figure, three clips and a small
 * state machine. Triggers and flags lead the machine from state to state, its clips pose the rig,
 * and a Bell counts the events that the clips fire. Time passes through run(), so the tests stop
 * just before or after a known moment of a clip. The last test loads faulty content and reads the
 * complaints.
 */
#include "platform/animation/animations.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The simplest target for an event: content calls "ring" as Bell.ring, and the count tells how
// often it really fired.
class Bell : public Component {
public:
    static void describe(Schema<Bell>& schema) {
        schema.operation("ring", [](Bell& bell) { ++bell.rings; });
    }
    int rings = 0;
};

class AnimationTest : public Stage {
protected:
    AnimationTest() {
        registry.add<Bell>("Bell");
        // The file names Bell.ring, so Bell is registered first. The tip sits 10 above the arm's
        // root, so turning the arm by 90 degrees carries it to x = -10, and by -90 to x = 10.
        // Strike rings at 0.5 s of its one second and switches Range off from the beginning; Die
        // is final and has no way out.
        engine.animations().add_file(Node::parse(R"(
skeletons:
  test_stick: {bones: {arm: {}, tip: {parent: arm, at: [0, 10]}}, slots: {arm: {}, tip: {}}}
skeleton: test_stick
clips:
  test_rest: {length: 1, loop: true, poses: {0: {arm: 0}}}
  test_raise: {length: 1, poses: {0: {arm: 0}, 1: {arm: 90}}}
  test_lower: {length: 1, poses: {0: {arm: 0}, 1: {arm: -90}}}
machines:
  test_ringer:
    triggers: [strike, hurt]
    flags: [dead]
    any: {dead: Die, hurt: Rest}
    states:
      Rest: {clip: test_rest, go: {strike: Strike}}
      Strike: {clip: test_raise, events: {0.5: Bell.ring}, tracks: {Range:active: {0: false}}, go: {end: Rest}}
      Die: {clip: test_raise, final: true}
  test_low_ringer: {extends: test_ringer, replace: {test_raise: test_lower}})",
                                                 "test.yaml"));
    }

    // Each call stages a new scene, so an Animator from an earlier call must no longer be used.
    Animator& ringer() {
        stage(R"(
- Animator: {machine: test_ringer}
  Bell: {}
  children: [{name: Range}, {name: Figure, Rig: {skeleton: test_stick}}])");
        return the<Animator>();
    }
};

TEST_F(AnimationTest, ATriggerPlaysItsStateOnceAndDisablingFreezesIt) {
    Animator& animator = ringer();
    animator.set_trigger("strike");
    run(0.4);
    // Stopped at 0.4 s, before the event at 0.5. The second that follows must neither ring nor end
    // the state; after enabling, the clip goes on and rings once.
    animator.set_enabled(false);
    run(1);
    EXPECT_TRUE(animator.in_state("Strike"));
    EXPECT_EQ(the<Bell>().rings, 0);
    animator.set_enabled(true);
    run(3);
    EXPECT_TRUE(animator.in_state("Rest"));
    EXPECT_EQ(the<Bell>().rings, 1);
}

TEST_F(AnimationTest, AnInterruptedStatePutsBackWhatItSwitched) {
    Animator& animator = ringer();
    animator.set_trigger("strike");
    // Early enough to come before the ring at 0.5 s, so the interrupted state must not fire it
    // later.
    run(0.2);
    EXPECT_FALSE(object("Range").active());
    animator.set_trigger("hurt");
    run(1);
    EXPECT_TRUE(object("Range").active());
    EXPECT_EQ(the<Bell>().rings, 0);
}

// The two machines differ only in the clip that test_low_ringer replaces, so the tip ends on
// opposite sides.
TEST_F(AnimationTest, AFinalStateHoldsItsLastPoseAndOverrideSetsSwapClips) {
    for (const auto& [machine, tip_x] : {std::pair("test_ringer", -10), std::pair("test_low_ringer", 10)}) {
        Animator& animator = ringer();
        animator.use_machine(machine);
        animator.set_flag("dead", true);
        run(2);
        // The machine lets hurt lead from any state to Rest, yet the final state must hold against
        // it.
        animator.set_trigger("hurt");
        run(1);
        EXPECT_TRUE(animator.in_state("Die"));
        EXPECT_NEAR(the<Rig>().joint("tip").x, tip_x, 1e-3);
    }
}

TEST_F(AnimationTest, ALoopMovesItsObjectAndRepeatsItsEventsUntilRestarted) {
    stage(R"(
- name: Lift
  at: [5, 0]
  Bell: {}
  Animator: {clip: {length: 2, loop: true, ease: linear, tracks: {move: {0: [0, 0], 1: [0, 4]}}, events: {2: Bell.ring}}})");
    // Two whole loops of 2 s and 1.5 s of a third. The event at the very end of the clip has rung
    // twice, and the lift, halfway down from 4 to 0, is 2 above its own starting place.
    run(5.5);
    EXPECT_LT(distance(object("Lift").position, {5, 2}), 0.01F);
    EXPECT_EQ(the<Bell>().rings, 2);
    object("Lift").deactivate();
    // Switching the object off and on restarts the clip, which puts the lift back at (5, 0) and
    // not at an offset from where it stopped.
    object("Lift").activate();
    EXPECT_EQ(object("Lift").position, (Vec2{5, 0}));
}

// A rig's slots start in the tints it is given and white otherwise; another skin put on later keeps the tints the
// scene has given them since. A tint for a slot the skeleton lacks is a fault in the content.
TEST_F(AnimationTest, ARigsSlotsStartInItsTintsAndAnotherSkinKeepsWhatTheyHaveSince) {
    stage(R"(- {name: Figure, Rig: {skeleton: test_stick, tints: {tip: "#336699"}}})");
    Rig& rig = the<Rig>();
    EXPECT_EQ(rig.slot("tip")->tint, Color::bytes(0x33, 0x66, 0x99));
    EXPECT_EQ(rig.slot("arm")->tint, Color{});
    rig.slot("arm")->tint = Color::bytes(10, 20, 30);
    // Puts the same skin on again: the tint changed by hand and the one from the content must both
    // survive.
    rig.wear(rig.skin);
    EXPECT_EQ(rig.slot("arm")->tint, Color::bytes(10, 20, 30));
    EXPECT_EQ(rig.slot("tip")->tint, Color::bytes(0x33, 0x66, 0x99));

    stage(R"(- {name: Figure, Rig: {skeleton: test_stick, tints: {tips: "#336699"}}})");
    // Staging the faulty tint raises nothing here; the complaint comes when a slot is asked for,
    // and it quotes the wrong name.
    EXPECT_THAT([this] { the<Rig>().slot("tip"); }, ThrowsMessage<ContentError>(HasSubstr("\"tips\"")));
}

// A misspelled machine, trigger or event argument is answered with the nearest known name, and a
// track value of the wrong kind is refused, all while the stage is being loaded.
TEST_F(AnimationTest, FaultyAnimationsAreFoundAtLoad) {
    const std::pair<std::string, const char*> cases[] = {
        {"machine: test_ringr", "did you mean \"test_ringer\""},
        {"machine: {extends: test_ringer, any: {hurd: Rest}}", "did you mean \"hurt\""},
        {"clip: {length: 1, tracks: {active: {0: 3}}}", "do not fit"},
        {"clip: {length: 1, events: {0: Animator.set_trigger strik}}", "did you mean \"strike\""},
    };
    for (const auto& [fields, complaint] : cases) {
        const auto load = [this, fields = fields] { stage("- Animator: {" + fields + "}"); };
        EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace razmgah
