// The small components that levels are scripted with.
#include <fmt/core.h>

#include "platform/drawing/camera.hpp"
#include "platform/physics/physics.hpp"
#include "platform/ui/image.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"
#include "support/stage.hpp"
#include "world/backdrop.hpp"
#include "world/movers.hpp"
#include "world/scripted_scenes.hpp"
#include "world/signs.hpp"
#include "world/timers.hpp"

namespace razmgah {
namespace {

// Stands in for whatever a scripted event would do: scene text names it as Tally.add, and count
// then tells how many times the event came through.
class Tally : public Component {
public:
    static void describe(Schema<Tally>& schema) {
        schema.operation("add", [](Tally& self) { ++self.count; });
    }
    int count = 0;
};

class LevelScripting : public Stage {
protected:
    // Registered before a test stages anything, because the scene text built in set_up already
    // names Tally.
    LevelScripting() { registry.add<Tally>("Tally"); }

    // Adds a tally, a hint and a weightless visitor who stands far off.
    void set_up(const std::string& objects, std::string_view visitor_tag = tags::player) {
        // The doubled braces are format's escape for single ones. The objects text goes in as an
        // argument, so its own braces are left alone and tests can write plain scene text; its
        // entries must start at the left margin to join this list.
        stage(fmt::format(R"(
- {{name: Count, Tally: {{}}}}
- {{name: Hint}}
- {{name: Visitor, tag: {}, at: [-50, 0], Rigidbody: {{gravity_scale: 0, freeze_rotation: true}}, BoxCollider: {{}}}}
{})",
                          visitor_tag, objects));
    }
    // Moving the visitor is not enough by itself: time has to pass for the contact to be noticed.
    // The same holds for the end of a contact, so leave() goes through here too.
    void visit(Vec2 place, double duration = 0.05) {
        object("Visitor").set_world_position(place);
        run(duration);
    }
    void leave() { visit({-50, 0}); }
    int fired() const { return the<Tally>().count; }
};

// Each case makes two separate contacts, so the expected count is 2 when tag and collider kind
// suit the component and 0 otherwise. With entop: t it is the Enemy that counts and no longer the
// Player.
TEST_F(LevelScripting, DelayedEventsFireOncePerContactOfTheRightKind) {
    const struct {
        const char *type, *fields, *visitor;
        bool trigger;
        int expected;
    } cases[] = {
        {"collisionDoEvent", "", "Player", true, 2},          {"collisionDoEvent", "", "Enemy", true, 0},
        {"collisionDoEvent", "entop: t,", "Enemy", true, 2},  {"collisionDoEvent", "entop: t,", "Player", true, 0},
        {"collisionDoEvent", "entop: x,", "Player", true, 0}, {"oncollisenevent", "", "Player", false, 2},
        {"oncollisenevent", "", "Player", true, 0},           {"holdcollisionevent", "", "grhold", false, 2},
        {"holdcollisionevent", "", "Player", false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.type, each.fields, each.visitor));
        // This text passes through format itself, so its braces are doubled as well. The fields
        // bring their own comma, which lets an empty string drop out cleanly: the third case reads
        // collisionDoEvent: {entop: t, sec: 1, thishappend: Tally.add}.
        set_up(fmt::format("- {{BoxCollider: {{trigger: {}}}, {}: {{{} sec: 1, thishappend: Tally.add}}}}",
                           each.trigger, each.type, each.fields),
               each.visitor);
        for (int i = 0; i < 2; ++i) {
            visit({0.9F, 0});
            leave();
        }
        // Four moves of 0.05 s have taken 0.2 s, less than the delay of 1 s. The second contact
        // falls due by about 1.15 s, so by 1.2 s both must have arrived.
        EXPECT_EQ(fired(), 0);
        run(1);
        EXPECT_EQ(fired(), each.expected);
    }
}

TEST_F(LevelScripting, OneOffContactsAreUsedUp) {
    set_up(R"(
- {name: Pickup, BoxCollider: {trigger: true}, pickupevent: {thishappend: Tally.add}}
- {name: Divider, at: [5, 0], BoxCollider: {trigger: true}, ENV_DESTROYER: {}}
- {name: Tree, tag: ENV}
- {name: Rock, tag: ENV}
- {at: [10, 0], BoxCollider: {}, collision: {tick2: Gate}}
- {name: Gate, Animator: {enabled: false, clip: {length: 1}}}
- {at: [15, 0], BoxCollider: {trigger: true}, teleport_on_climb: {destination1: Exit}}
- {name: Exit, at: [30, 7]})");
    // The stop at 0 is made twice, yet the pickup may count once. The teleporter at 15 comes last,
    // since it takes the visitor away to the exit.
    for (const float x : {0.0F, 5.0F, 0.0F, 10.9F, 15.0F}) visit({x, 0});
    EXPECT_EQ(fired(), 1);
    EXPECT_FALSE(object("Tree").active() || object("Rock").active());
    // Both components must be gone from the scene after their first contact.
    EXPECT_FALSE(scene().find<ENV_DESTROYER>() || scene().find<collision>());
    EXPECT_TRUE(get<Animator>("Gate").enabled());
    EXPECT_NEAR(distance(object("Visitor").position, {30, 7}), 0, 0.01);
}

TEST_F(LevelScripting, TheBushHidesTheFighterButNoHero) {
    for (const int layer : {layers::enemy, layers::hero}) {
        set_up("- {layer: ground, BoxCollider: {trigger: true}, collisionhide: {}}");
        // The layer is changed after staging, for set_up gives the visitor a tag but no layer. It
        // is compared inside the bush and again outside, so a layer that was swapped has to be put
        // back on leaving.
        object("Visitor").layer = layer;
        visit({}, 0.5);
        EXPECT_EQ(object("Visitor").layer, layer == layers::enemy ? layers::evading : layer);
        leave();
        EXPECT_EQ(object("Visitor").layer, layer);
    }
}

TEST_F(LevelScripting, DoEventEchoesEachFrameThatItRan) {
    set_up("- {DoEvent: {sec: 1, thishappend: Tally.add}}");
    run_frames(3);
    // Switching the component off ends new echoes but does not cancel those under way: three
    // frames ran, so three calls arrive a second later.
    the<DoEvent>().set_enabled(false);
    run(0.9);
    EXPECT_EQ(fired(), 0);
    run(1);
    EXPECT_EQ(fired(), 3);
}

TEST_F(LevelScripting, AFullBarFiresOnceAfterTwoSeconds) {
    set_up("- {name: Bar, Image: {}, adad: {enemyend: ., thishappend: Tally.add}}");
    the<adad>().adds = 0.5F;
    run(3);
    EXPECT_EQ(get<Image>("Bar").fill_amount, 0.5F);
    the<adad>().adds = 1.2F;
    run(1.9);
    // This zero also covers the three seconds at half fill, as the tally is never reset in
    // between. The two seconds start when the bar is full: nothing at 1.9 s, one call by 2.9 s.
    EXPECT_EQ(fired(), 0);
    run(1);
    EXPECT_EQ(fired(), 1);
}

TEST_F(LevelScripting, RemoversTakeTheirTime) {
    set_up(R"(
- {disable: {sec: 1, a: Hint}}
- {name: Note, active: false}
- {name: Nest, at: [3, 0], detach: {}, destroys: {}, Ondestroy: {tick1: Note}, children: [{name: Egg, at: [1, 0]}]})");
    run(0.9);
    EXPECT_TRUE(object("Hint").active());
    run(0.2);
    // The hint is switched on again after its removal at 1 s, to show that the component keeps it
    // off and does not act just once.
    object("Hint").activate();
    run_frames(2);
    EXPECT_FALSE(object("Hint").active() || object("Note").active());
    run(1);
    EXPECT_TRUE(object("Note").active());
    // The egg lay 1 to the right of a nest at 3, so 4 is its place in the world. It must outlive
    // the nest and stay where it was; still a child, it would read 1.
    EXPECT_EQ(object("Egg").position, (Vec2{4, 0}));
}

TEST_F(LevelScripting, AFacingSignFollowsThePlayersTurns) {
    set_up("- {BoxCollider: {trigger: true}, carrysign: {x: 1, y: 1, z: 1, uiobject: Hint}}");
    // set_up leaves the hint active, so it is the sign that hides it at the start.
    EXPECT_FALSE(object("Hint").active());
    // There is no leave() between the turns: the sign has to notice a change of facing during one
    // unbroken contact.
    for (const float facing : {1.0F, -1.0F, 1.0F}) {
        object("Visitor").scale.x = facing;
        visit({});
        EXPECT_EQ(object("Hint").active(), facing > 0);
    }
    leave();
    EXPECT_FALSE(object("Hint").active());
}

TEST_F(LevelScripting, TheElevatorIsOfferedOnce) {
    set_up(R"(
- {name: Up, active: false}
- {elevator_mng: {elevui: Up}}
- name: Car
  Animator: {machine: elevator}
  animator_trigger_this: {THISAN: ., TRIGGER1_NAME: rise}
  children: [{BoxCollider: {trigger: true}, sign: {elevator: t}}])");
    visit({});
    EXPECT_TRUE(object("Up").active());
    the<elevator_mng>().GoUp();
    leave();
    EXPECT_EQ(get<Animator>("Car").state, "Running");
    EXPECT_TRUE(object("Car").has_tag(untagged));
    // The first visit showed the offer; the same contact after the ride must not show it again.
    visit({});
    EXPECT_FALSE(object("Up").active());
}

TEST_F(LevelScripting, AHeldDoorRisesNotchByNotchToItsLimit) {
    set_up("- {hold_door: {door: Hint, upordown: u, maxYUP: 1, requiredHoldTime: 1, onLongClick: hold_door.UporDown}}");
    auto& crank = the<hold_door>();
    crank.on_pointer_down();
    std::vector<int> notches;
    // The fixed steps are called by hand and the pointer is never released. Steps count from 1,
    // and the last rise at 23 leaves 37 more held steps in which the door must stay at its limit.
    for (int step = 1; step <= 60; ++step) {
        const float before = object("Hint").position.y;
        crank.fixed_update();
        if (object("Hint").position.y > before) notches.push_back(step);
    }
    EXPECT_THAT(notches, testing::ElementsAre(5, 10, 14, 19, 23));
}

TEST_F(LevelScripting, APlatformCarriesThePlayerUntilHeDropsThrough) {
    set_up("- {name: Raft, BoxCollider: {size: [4, 1]}, OneWayPlatform: {}, platform: {}, platform_oneway: {}}");
    // The visitor is staged weightless and would otherwise neither settle on the raft nor fall
    // from it.
    get<Rigidbody>("Visitor").gravity_scale = 1;
    visit({0, 1.1F}, 0.5);
    // The raft is shifted directly, without any speed, so friction cannot explain the visitor's
    // new place. The world position is read because his own may be relative to the raft while he
    // rides.
    object("Raft").position.x = 10;
    run(0.1);
    EXPECT_NEAR(object("Visitor").world_position().x, 10, 0.01);
    the<platform_oneway>().DOWN();
    run(1.1);
    EXPECT_LT(object("Visitor").position.y, -2);
    EXPECT_EQ(object("Visitor").parent(), nullptr);
    EXPECT_EQ(the<OneWayPlatform>().rotational_offset, 0);
}

TEST_F(LevelScripting, AParallaxLayerKeepsItsPhaseAndStaysInSight) {
    set_up(
        "- {name: Hills, SpriteRenderer: {sprite: worlds/w1/backdrop/far}, PARALLEX: {cam: Hint, PARALLEXeffect: "
        "0.75}}");
    for (const float camera : {10.0F, 70.0F, 700.0F, -300.0F}) {
        object("Hint").position.x = camera;
        run_frames(1);
        // The layer may jump by whole repeats of 16 but not by less. With the camera at 70 its
        // plain place is 52.5, which is 17.5 away and too far; 68.5 has the same phase and is in
        // sight. The remainder is taken to the nearest multiple, so tiny errors of either sign
        // stay near 0.
        EXPECT_NEAR(std::remainder(object("Hills").position.x - camera * 0.75F, 16), 0, 0.001);
        EXPECT_LE(std::abs(object("Hills").position.x - camera), 16);
    }
}

TEST_F(LevelScripting, DressingTurnsDriftsAndVaries) {
    set_up(R"(
- {name: Strip, MoveBackground: {speed: -2, PontoDeDestino: -1, PontoOriginal: 20}}
- {randomback: {variants: [Hint, Moon]}}
- {name: Moon, active: false}
- {name: Statue, at: [-50, 0], ROTTOPL: {rot: 2}}
- {name: Label, textrotation: {EN: Visitor}})");
    run(1);
    // From 0 at speed -2 the strip reaches -1 after half a second, is put back at 20 and covers
    // one more unit in the other half: 19.
    EXPECT_NEAR(object("Strip").position.x, 19, 0.1);
    EXPECT_TRUE(object("Moon").active());
    EXPECT_EQ(object("Statue").scale, (Vec2{-2, 2}));
    EXPECT_EQ(object("Label").scale, (Vec2{-1, 1}));
}

TEST_F(LevelScripting, TheSwitchMovesThePriorityAndLayersKeepUpWithTheCamera) {
    set_up(R"(
- {name: Eye, Camera: {}, CameraBrain: {}}
- {name: Near, VirtualCamera: {priority: 1}}
- {name: Far, at: [40, 9], VirtualCamera: {field_of_view: 80}}
- {name: Fringe, PARALLEX: {cam: Eye, PARALLEXeffect: 1}, ScreenHeight: {cam: Eye, height: -0.5}}
- {vcamswitcher: {cam0: Near, cam1: Far}})");
    run_frames(1);
    // The repeated 1 must not shift the priority twice, and 2 names no camera of this switcher, so
    // it has to change nothing.
    for (const std::size_t index : {1U, 1U, 2U}) the<vcamswitcher>().switch_to(index);
    EXPECT_EQ(get<VirtualCamera>("Near").priority, 0);
    EXPECT_EQ(get<VirtualCamera>("Far").priority, 1);
    run(0.5);
    const Rect view = the<Camera>().visible_rect();
    EXPECT_GT(view.center().x, 10);
    // A height of -0.5 is half a view below the centre, the lower edge. The tight tolerance
    // demands that the fringe follows the camera's place of this same frame, not of the one
    // before.
    EXPECT_NEAR(distance(object("Fringe").position, {view.center().x, view.min.y}), 0, 0.001);
}

}  // namespace
}  // namespace razmgah
