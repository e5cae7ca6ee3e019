/*
 * Stages a fighter, steers it through the engine's input or by direct calls, and checks its
 * speeds, layer, health, animation, sounds and saved counters. The main fixture saves the base
 * values, then builds the scene, lets it settle and binds the HUD, in that order. Its tests set a
 * tilt or a button on a helper component, which passes them to the input as frames run, so nothing
 * set there takes effect until the test runs some time. Tests that need other objects stage a
 * scene of their own, and the two small fixtures at the end start without the saved values or the
 * helper.
 */
#include <fmt/format.h>

#include <utility>

#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/shield_arrows.hpp"
#include "fighter/sound_swap.hpp"
#include "heroes/buttons.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/first_run.hpp"
#include "shell/game_over.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/layers.hpp"
#include "shell/sound.hpp"
#include "shell/tags.hpp"
#include "support/stage.hpp"
#include "world/scripted_scenes.hpp"
#include "world/timers.hpp"

namespace razmgah {
namespace {

// Holds the joystick at `push` in every frame before the fighter reads it, as a thumb at that tilt would, and
// presses `button` once.
class Thumb : public Component {
public:
    static void describe(Schema<Thumb>& /*schema*/) {}
    void update() override {
        engine().input().set_horizontal(push);
        // The exchange empties the field as it presses, so the button isn't pressed again in the
        // next frame. A test sets it anew for each press.
        if (!button.empty()) engine().input().press_button(std::exchange(button, ""));
    }
    float push = 0;
    std::string button;
};

class Fighter : public Stage {
protected:
    // Registered before any scene is staged, because the scenes name Thumb as a component.
    Fighter() { registry.add<Thumb>("Thumb"); }

    // A fighter of the first run's figures on a long floor, facing right at 0, 0, with its HUD bound.
    void SetUp() override {
        // Saved ahead of the staging, so the fighter finds these values when it starts. The tests
        // count on them, for example on a health of 100.
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        save().set(keys::fighter_walk_speed, 50.0F);
        // The floor's box is 2 high and centred at -1, which puts its top at height 0, under the
        // fighter's feet. It reaches 200 to either side, room enough for the long runs.
        stage(R"([{name: Hand, Thumb: {}}, {use: fighter},
                  {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [400, 2]}},
                  {name: Button, shield: {}}])");
        run(0.5);
        fighter().Setcanvas();
    }

    // Looked up at each call and not kept, since some tests stage a second scene after SetUp and a
    // kept reference would still mean the first fighter.
    playermovement& fighter() const { return the<playermovement>(); }
    float x() const { return fighter().object().world_position().x; }

    // Holds the joystick at `push` for that long.
    void push(float push, double duration) {
        // The tilt stays after this returns. A test that wants the fighter at rest has to push 0
        // and give it time to stop.
        the<Thumb>().push = push;
        run(duration);
    }

    // Whether that sound of the fighter plays in some frame within that long.
    bool heard(std::string_view sound, double within) {
        const auto& source = get<AudioSource>(sound);
        // Looks in every frame, as a short sound could begin and end between two wider checks. The
        // step of 1/60 counts one frame, so 0.5 seconds allows about 30.
        for (double waited = 0; waited < within; waited += 1.0 / 60) {
            if (source.is_playing()) return true;
            run_frames(1);
        }
        // The loop checks before it runs a frame, so the last frame still has to be looked at
        // here.
        return source.is_playing();
    }
};

TEST_F(Fighter, TheJoystickRunsWalksOrLeavesItStillByHowFarItIsPushed) {
    struct Case {
        float push;
        bool runs, walks;
    };
    // The cases sit on the edges: 0.4 runs to either side, 0.3999 walks, and 0.39995, between the
    // two, does neither. At the low end 0.0009 is too slight to walk.
    for (const auto& [amount, runs, walks] :
         {Case{0.4F, true, false}, Case{-0.4F, true, false}, Case{0.39995F, false, false}, Case{0.3999F, false, true},
          Case{0.0009F, false, false}}) {
        SCOPED_TRACE(amount);
        const float before = x();
        push(amount, 0.6);
        // Running and walking have a channel each, horizontalmove and horizontalmove1, and each
        // case expects at most one of them to be in use.
        EXPECT_EQ(std::abs(fighter().horizontalmove) > 1, runs);
        EXPECT_EQ(std::abs(fighter().horizontalmove1) > 1, walks);
        const float moved = std::abs(x() - before);
        EXPECT_EQ(moved > 0.5F, runs || walks) << moved;
        // Lets the fighter come to rest, so that speed left from this case isn't measured as
        // movement in the next.
        push(0, 0.6);
    }
    // Running outpaces walking, once it is under way.
    push(1, 0.5);
    // Measured only after half a second of running, which leaves the start from rest out of the
    // distance.
    float start = x();
    push(1, 1);
    const float ran = x() - start;
    start = x();
    push(0.2F, 1);
    EXPECT_GT(ran, 1.5F * (x() - start)) << ran << " against " << x() - start;
}

TEST_F(Fighter, WalkOnlyModeWalksAtWalkingSpeedAndDropsTheWalkChannel) {
    push(0.2F, 0.5);
    // The walk channel must hold something before the mode changes, or finding it at 0 afterwards
    // would prove nothing.
    ASSERT_GT(fighter().horizontalmove1, 1);
    fighter().walkonly = "t";
    push(1, 0.5);
    // In this mode a full push goes through the running channel, but at walking speed.
    EXPECT_NEAR(fighter().horizontalmove, fighter().walkspeed, 0.5);
    // A walk channel left as it was would go on pushing the fighter along with the walk.
    EXPECT_EQ(fighter().horizontalmove1, 0);
    push(0, 0.5);
    fighter().walkonly = "f";
    push(1, 0.6);
    EXPECT_GT(fighter().horizontalmove, fighter().walkspeed + 10);
}

TEST_F(Fighter, DiesOnceALifeHoweverOftenTheBodyIsStruck) {
    fighter().takedamage(60);
    EXPECT_EQ(fighter().health, 40);
    EXPECT_EQ(save().get(keys::deaths), 0);
    // Brings the health from 40 to exactly 0, which is already death.
    fighter().takedamage(40);
    EXPECT_EQ(save().get(keys::deaths), 1);
    EXPECT_TRUE(fighter().object().has_tag(tags::dead_player));
    fighter().takedamage(10);
    fighter().takedamagemohit(10);
    fighter().Die();
    // Blows after death still lower the health, 0 - 10 - 10 = -20, but neither they nor a direct
    // call of Die count another death.
    EXPECT_EQ(fighter().health, -20);
    EXPECT_EQ(save().get(keys::deaths), 1);
}

TEST_F(Fighter, TheEndOfARageTakesBackOnlyWhatItStillHolds) {
    const float base = fighter().runspeed;
    struct Case {
        const char* between;
        void (playermovement::*call)();
        float after;
    };
    // Both calls reset the speed during the rage. After stop it is 0, and taking off the full 20
    // would leave -20. After runandwalk it is the base again, and taking off 20 would leave the
    // fighter too slow.
    for (const auto& [between, call, after] :
         {Case{"stop", &playermovement::stop, 0}, Case{"reload", &playermovement::runandwalk, base}}) {
        SCOPED_TRACE(between);
        fighter().runandwalk();
        fighter().RAGEON();
        EXPECT_EQ(fighter().runspeed, base + 20);
        (fighter().*call)();
        fighter().RAGEOF();
        EXPECT_EQ(fighter().runspeed, after);
        EXPECT_GE(fighter().walkspeed, 0);
    }
    // The plain course, with nothing in between: 20 is added and the same 20 taken back.
    fighter().runandwalk();
    fighter().RAGEON();
    fighter().RAGEOF();
    EXPECT_EQ(fighter().runspeed, base);
}

TEST_F(Fighter, IsBackOnItsOwnLayerAfterItsShieldWhetherLoweredOrBroken) {
    auto& button = the<shield>();
    button.on_pointer_down();
    EXPECT_EQ(fighter().object().layer, layers::shielded);
    EXPECT_EQ(fighter().runspeed, 0);
    button.on_pointer_up();
    EXPECT_EQ(fighter().object().layer, layers::fighter);
    EXPECT_GT(fighter().runspeed, 0);

    // Shield 0 holds 28 blocks, counted by the fighter and not by the button.
    button.on_pointer_down();
    // Strikes 27 times, one short of the 28 that the shield holds, so it must still be up. The
    // single call further down is the 28th.
    for (int block = 1; block < 28; ++block) button.Shield_DMG();
    EXPECT_EQ(fighter().object().layer, layers::shielded);
    button.Shield_DMG();
    EXPECT_EQ(fighter().shield_dmg_take, 0);
    // The button is still held here: the break itself has to bring the layer back, without
    // on_pointer_up.
    EXPECT_EQ(fighter().object().layer, layers::fighter);
}

// What the clips and events of a scene call to stop, release and slow the fighter, and the blood splash that puts
// itself away and arms the next.
TEST_F(Fighter, ScenesStopReleaseAndSlowItAndTheBloodSplashArmsTheNext) {
    // Takes the place of the scene from SetUp, as the scripts and the splash have to stand beside
    // the fighter.
    stage(R"([{name: Hand, Thumb: {}}, {use: fighter},
              {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [400, 2]}},
              {name: Script, gamemanager: {}, littlemove: {}},
              {name: Blood, bloodeffect: {EFFECT: f}},
              {name: Splash, disable: {bldeffect: t, sec: 1, a: .}}])");
    run(0.5);
    const float run_speed = fighter().runspeed;
    // With a speed of 0 from the start, the checks of stopping and releasing would pass without
    // either call doing anything.
    ASSERT_GT(run_speed, 0);
    auto& manager = the<gamemanager>();
    auto& script = the<littlemove>();
    // Emptied so that WalkOnly has to find the fighter by itself, which the check of PLAYER below
    // confirms.
    script.PLAYER = nullptr;

    manager.PLSTOP();
    EXPECT_EQ(manager.player.get(), &fighter().object());
    EXPECT_EQ(fighter().runspeed, 0);
    EXPECT_EQ(fighter().walkspeed, 0);
    manager.PLMOVE();
    EXPECT_EQ(fighter().runspeed, run_speed);

    script.WalkOnly();
    EXPECT_EQ(fighter().walkonly, "t");
    EXPECT_EQ(script.PLAYER.get(), &fighter().object());
    script.WalkOnly_OFF();
    EXPECT_EQ(fighter().walkonly, "f");

    // The splash was shown half a second ago; half a second on it goes, and the next may come.
    EXPECT_EQ(the<bloodeffect>().EFFECT, "f");
    // Together with the 0.5 seconds run after staging this makes 1.1, just past the splash's sec
    // of 1.
    run(0.6);
    EXPECT_FALSE(object("Splash").active());
    EXPECT_EQ(the<bloodeffect>().EFFECT, "t");
}

TEST_F(Fighter, ADashCarriesItOutOfReachForASecond) {
    const float before = x();
    fighter().DASHR();
    EXPECT_EQ(fighter().object().layer, layers::evading);
    EXPECT_EQ(save().get(keys::dashes), 1);
    run(0.5);
    EXPECT_GT(x() - before, 2);
    EXPECT_EQ(fighter().object().layer, layers::evading);
    // 1.1 seconds after the dash began, so its second is over. The check before it, at 0.5, falls
    // in the middle.
    run(0.6);
    EXPECT_EQ(fighter().object().layer, layers::fighter);
}

TEST_F(Fighter, ASpeedBoostLastsAsLongAsTheLastPotionBehindIt) {
    const float base = fighter().runspeed;
    struct Drink {
        double at;
        TextKey potion;
    };
    struct Case {
        const char* name;
        std::vector<Drink> drinks;
        double ends;  // seconds after the first drink
    };
    // A small potion lasts 60 seconds and a large one 180. The large one drunk at 50 ends at 50 +
    // 180 = 230. In the last case the large one ends at 180 and the small one's 60 follow, which
    // gives 240 and not 170 + 60 = 230.
    const Case cases[] = {
        {"a small one", {{0, keys::small_speed_potion}}, 60},
        {"a large one after a small one", {{0, keys::small_speed_potion}, {50, keys::large_speed_potion}}, 230},
        // The small one waits for the large one before its own minute starts.
        {"a small one near a large one's end", {{0, keys::large_speed_potion}, {170, keys::small_speed_potion}}, 240},
    };
    for (const auto& [name, drinks, ends] : cases) {
        SCOPED_TRACE(name);
        double now = 0;
        // Takes times counted from the first drink and runs only the difference, so drinks and
        // checks can be written on one clock.
        const auto run_to = [&](double at) {
            run(at - now);
            now = at;
        };
        for (const auto& [at, potion] : drinks) {
            run_to(at);
            // Drinking is played by its saved marks: the boost and the potion are set to on, and
            // runandwalk then takes them up.
            save().set(keys::speed_boost, "on");
            save().set(potion, "on");
            fighter().runandwalk();
        }
        run_to(ends - 1);
        EXPECT_EQ(save().get(keys::speed_boost), "on");
        // The boost is 60 for either potion, and two of them lengthen it without adding up to 120.
        EXPECT_EQ(fighter().runspeed, base + 60);
        run_to(ends + 1);
        EXPECT_EQ(save().get(keys::speed_boost), "off");
        EXPECT_EQ(fighter().runspeed, base);
        for (const TextKey& potion : {keys::small_speed_potion, keys::large_speed_potion}) {
            EXPECT_NE(save().get(potion), "on") << potion.name();
        }
    }
}

TEST_F(Fighter, ARefreshOfItsSpeedsKeepsWhatAPotionAddedToItsHealthButTakesAChangeOfTheSavedMaximum) {
    fighter().starthealth += 80;
    save().set(keys::speed_boost, "on");
    save().set(keys::small_speed_potion, "on");
    fighter().runandwalk();
    EXPECT_EQ(fighter().starthealth, 180);
    // The saved maximum rises from 100 to 120, and only that difference of 20 is added to the 180.
    // Taking the saved value as it is would lose the potion's 80.
    save().set(keys::fighter_health, 120.0F);
    fighter().runandwalk();
    EXPECT_EQ(fighter().starthealth, 200);
    run(61);  // the boost's end refreshes the speeds once more
    EXPECT_EQ(save().get(keys::speed_boost), "off");
    EXPECT_EQ(fighter().starthealth, 200);
}

// A stand-in for a melee class's set, told apart by a flag that the fighter's own machine lacks.
constexpr const char* knife_machine = "enemy";

TEST_F(Fighter, TheMeleeSetIsTakenAtTheStartWhenArmedAndOnTheMeleeButtonUnlessRunning) {
    struct Case {
        const char *nowep, *runner;
        bool at_start, after_button;
    };
    // The first case starts armed and has the set at once, the second gets it only by the button,
    // and the third, a runner, never does.
    for (const auto& [nowep, runner, at_start, after_button] :
         {Case{"f", "f", true, true}, Case{"t", "f", false, true}, Case{"f", "t", false, false}}) {
        SCOPED_TRACE(testing::Message() << "nowep " << nowep << ", runner " << runner);
        save().set(keys::carries_knife, true);
        stage(fmt::format(R"([{{name: Hand, Thumb: {{}}}},
                              {{use: fighter, playermovement: {{nowep: {}, runner: {}, animatorcontroller1: {}}}}}])",
                          nowep, runner, knife_machine));
        run(0.6);
        fighter().Setcanvas();
        auto& machine = *fighter().animator;
        const auto uses_knife_set = [&] {
            machine.set_flag("isdead", true);
            run_frames(1);
            return machine.in_state("Die");
        };
        EXPECT_EQ(uses_knife_set(), at_start);
        the<Thumb>().button = "WEP1";
        run_frames(1);
        EXPECT_EQ(uses_knife_set(), after_button);
        // True in all three cases, so also for the runner, whose machine didn't change.
        EXPECT_EQ(save().get(keys::fighter_main_weapon), "t");
    }
}

// Stands on the bare stage, since its tests need neither the joystick nor the saved base values.
class FighterShield : public Stage {};

TEST_F(FighterShield, KeepsUpToSevenArrowsASetCountsEveryOneAndDropsThemWhenItBreaks) {
    stage(R"([{use: fighter},
              {name: Shield, ArrowOnShield: {stuckarrows: {all: A}, stuckarrows1: {all: B}, effect: landing_dust},
               children: [{name: A, repeat: 1..7, active: false}, {name: B, repeat: 1..7, active: false}]},
              {name: Arrow, tag: arrow, BoxCollider: {trigger: true}},
              {name: Stone, BoxCollider: {trigger: true}}])");
    auto& shield = the<ArrowOnShield>();
    // Counts the arrows switched on themselves, as all of them start inactive in the scene.
    const auto shown = [](const std::vector<Ref<SceneObject>>& arrows) {
        return std::count_if(arrows.begin(), arrows.end(), [](const auto& arrow) { return arrow->active_self(); });
    };
    // The stone is a trigger just like the arrow but lacks the arrow tag, so it must not count as
    // a deflection.
    shield.on_trigger_enter(get<BoxCollider>("Stone"));
    EXPECT_EQ(save().get(keys::deflections), 0);
    // Goes one past the seven arrows of each set: the eighth hit still raises the count to 8,
    // while the arrows shown stay at 7.
    for (int arrow = 1; arrow <= 8; ++arrow) {
        shield.on_trigger_enter(get<BoxCollider>("Arrow"));
        EXPECT_EQ(save().get(keys::deflections), arrow);
        EXPECT_EQ(shown(shield.stuckarrows), std::min(arrow, 7));
        EXPECT_EQ(shown(shield.stuckarrows1), std::min(arrow, 7));
    }
    auto& fighter = the<playermovement>();
    // Leaves the shield a single point, so the next blow breaks it.
    fighter.shield_dmg_take = 1;
    fighter.SHIELD_DMG();
    EXPECT_EQ(shown(shield.stuckarrows) + shown(shield.stuckarrows1), 0);
}

// A level's swap reaches the fighter's own sounds: its blows on props and its steps.
TEST_F(FighterShield, ALevelGivesTheFighterItsOtherSounds) {
    stage(R"([{use: fighter},
              {CLIPCHANGE: {a: hero/shield_block, walkandrunsnd: hazards/drag, volumewalkandrun: 0.4}}])");
    auto& swap = the<CLIPCHANGE>();
    // The three calls do separate parts: the first turns the prop sounds on, the second hands over
    // the clip for metal, and the third the steps' clip and volume.
    swap.enablesnd();
    swap.clipchng();
    swap.clipchngwalkandrun();
    const auto& combat = the<playercombat>();
    EXPECT_EQ(combat.enobsnd, "t");
    EXPECT_EQ(combat.hitmetal->clip, swap.a);
    const AudioSource& steps = *the<WalkandRunSND>().runsnd;
    EXPECT_EQ(steps.clip, swap.walkandrunsnd);
    EXPECT_FLOAT_EQ(steps.volume, 0.4F);
}

// Each move is heard from the fighter's own sources: the run's steps, a walking step, the jump and the landing, the cry
// of a blow and the death.
TEST_F(Fighter, ItsStepsJumpLandingHurtAndDeathAreHeard) {
    the<Thumb>().push = 1;
    EXPECT_TRUE(heard("RunSound", 0.5));
    the<Thumb>().push = 0.2F;
    EXPECT_TRUE(heard("StepSound", 1));
    // Brings the fighter to a stand before the jump, so that it takes off from rest.
    push(0, 0.5);

    the<Thumb>().button = std::string(inputs::jump);
    EXPECT_TRUE(heard("JumpSound", 0.2));
    EXPECT_TRUE(heard("LandSound", 2));
    run(0.5);

    // Leaves 90 of the 100 health, so this is a cry of pain and not yet the death, which the blow
    // of 200 brings.
    fighter().takedamage(10);
    EXPECT_TRUE(heard("HurtVoice", 0.2));
    fighter().takedamage(200);
    EXPECT_TRUE(heard("DeathVoice", 0.2));
}

// Running into a place where the fighter crouches, climbs, pushes or hides leaves its steps behind, and a crawl is
// heard.
TEST_F(Fighter, ItsStepsStopWhereItCrouchesClimbsPushesOrHides) {
    for (const char* trigger : {"crouch", "crouchmove", "climbup", "Push", "Pull", "hide"}) {
        SCOPED_TRACE(trigger);
        push(1, 0.5);
        // The steps must be sounding first, or the silence checked below would mean nothing.
        ASSERT_TRUE(get<AudioSource>("RunSound").is_playing());
        the<Thumb>().push = 0;
        fighter().stop();
        // Sets the trigger on the animator directly, so no ladder, crate or hiding place has to be
        // staged.
        fighter().object().get_in_children<Animator>()->set_trigger(trigger);
        run(0.3);
        EXPECT_FALSE(get<AudioSource>("RunSound").is_playing());
        if (std::string_view(trigger) == "crouchmove") {
            EXPECT_TRUE(heard("CrawlSound", 1));
        }
        // Undoes this round: Idle leaves the triggered state, and runandwalk gives back the speeds
        // that stop took, without which the next round's run would make no steps.
        fighter().object().get_in_children<Animator>()->play("Idle");
        fighter().runandwalk();
        run(0.3);
    }
}

// Kept apart from the Fighter fixture, whose SetUp saves some of the very keys that this test
// expects to be filled in.
class FighterFirstRun : public Stage {};

TEST_F(FighterFirstRun, AFreshSaveGivesTheFighterItsBasesAndItsFirstWeapons) {
    // The scene holds nothing but firsttime, and the test saves nothing itself, so the values
    // below have to come from that component.
    stage("[{firsttime: {}}]");
    for (const FloatKey& key :
         {keys::fighter_health, keys::fighter_speed, keys::fighter_skill_health, keys::fighter_skill_speed}) {
        EXPECT_EQ(save().get(key), 100) << key.name();
    }
    EXPECT_EQ(save().get(keys::fighter_walk_speed), 50);
    EXPECT_TRUE(save().get(keys::carries_sword));
    EXPECT_TRUE(save().get(keys::carries_staff));
}

}  // namespace
}  // namespace razmgah
