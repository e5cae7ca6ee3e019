/*
 * Checks that saved settings take effect on the settings page, on particles and lights, on the
 * touch buttons and on the music. The tests write keys into the save, then call check, run a frame
 * or load a scene, and read the outcome from the scene's objects. Nothing is passed to the
 * components directly, so the save is the one channel between a choice and its effect.
 */
#include "shell/options.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/drawing/particle_emitter.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/settings.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;

class Options : public Stage {
protected:
    // A chosen option is known by the colour of its Tick image alone, and takes its name from the
    // object two levels above the tick. Names come in the order of the visit, so ElementsAre
    // checks that order as well.
    std::vector<std::string> ticked_choices() const {
        std::vector<std::string> found;
        the<settingpanel>().object().visit([&](SceneObject& tick) {
            if (tick.name() == "Tick" && tick.get<Image>()->color == Color::hex(0x5FF862)) {
                found.push_back(tick.parent()->parent()->name());
            }
        });
        return found;
    }
};

TEST_F(Options, ThePageTicksWhatIsInForce) {
    load("menu");
    spawn("settings_page");
    EXPECT_THAT(ticked_choices(), ElementsAre("MusicOn", "UseStick", "SolidButtons", "GraphicsHigh"));

    save().set(keys::music, keys::setting_off);
    save().set(keys::control_type, keys::button_controls);
    save().set(keys::hud_type, keys::hud_see_through);
    save().set(keys::graphics, keys::graphics_no_particles);
    the<settingpanel>().check();
    EXPECT_THAT(ticked_choices(), ElementsAre("MusicOff", "UseButtons", "FaintButtons", "GraphicsMedium"));

    // A control type of 2 and a level of "?" move no tick: the page keeps showing what the
    // previous check left.
    save().set(keys::control_type, 2);
    save().set(keys::graphics, "?");
    the<settingpanel>().check();
    EXPECT_THAT(ticked_choices(), ElementsAre("MusicOff", "UseButtons", "FaintButtons", "GraphicsMedium"));
}

TEST_F(Options, TheGraphicsLevelReachesEffectsOldAndNew) {
    add_templates(R"(
late_lamp: {name: LateLamp, tag: light}
late_sparks: {name: Sparks, ParticleEmitter: {burst: 5}, children: [{name: Gas, ParticleEmitter: {burst: 5, essential: true}}]}
)");
    stage("[{GraphicChng: {}}, {name: Dust, tag: particle}, {name: Lamp, tag: light}]");
    // The frame between the write and the reading gives GraphicChng time to act on the new level.
    // The pair holds the particle object first, the light second.
    const auto shown_at = [&](std::string_view level) {
        save().set(keys::graphics, level);
        run_frames(1);
        return std::pair(object("Dust").active(), object("Lamp").active());
    };
    EXPECT_EQ(shown_at(""), std::pair(true, true));
    EXPECT_EQ(shown_at("--"), std::pair(false, true));
    EXPECT_EQ(shown_at("---"), std::pair(false, false));
    // The "?" is tried straight after "---" and gives the same result, so it brings nothing back.
    EXPECT_EQ(shown_at("?"), std::pair(false, false));

    spawn("late_lamp");
    spawn("late_sparks");
    // Objects spawned after the level was set must follow it too. Of two bursts of 5, Sparks emits
    // 0 while its child Gas, marked essential, still emits all 5.
    shown_at("---");
    EXPECT_FALSE(object("LateLamp").active());
    EXPECT_EQ(get<ParticleEmitter>("Sparks").count(), 0);
    EXPECT_EQ(get<ParticleEmitter>("Gas").count(), 5);

    EXPECT_EQ(shown_at("-"), std::pair(true, true));
    // LateLamp was inactive when the level rose, so coming back shows that hidden objects are
    // still reached.
    EXPECT_TRUE(object("LateLamp").active());
}

// A burst that is not drawn still carries its sound, its blast or its ring for as long as its particles would live.
TEST_F(Options, AnUnseenBurstLastsAsLongAsASeenOne) {
    add_templates("burst: {tag: burst, ParticleEmitter: {burst: 5, life: 0.5, destroy_when_done: true}}");
    stage("[{GraphicChng: {}}]");
    for (const std::string_view level : {"", "--", "---"}) {
        save().set(keys::graphics, level);
        spawn("burst");
        // With a life of 0.5 the burst must be there at 0.4 seconds and gone at 0.6, whether its
        // particles are drawn or not.
        run(0.4);
        EXPECT_NE(scene().find_tagged("burst"), nullptr) << level;
        run(0.2);
        EXPECT_EQ(scene().find_tagged("burst"), nullptr) << level;
    }
}

TEST_F(Options, TheButtonLookColoursFacesAndNeverABareCell) {
    save().set(keys::hud_type, keys::hud_see_through);
    load("w1");
    const auto& look = the<mimimalhud>();
    for (const auto* controls : {&look.minimalui, &look.minimaluis, &look.minimaluiss, &look.minimaluisss}) {
        EXPECT_FALSE(controls->empty());
        for (const SceneObject* control : *controls) {
            EXPECT_FLOAT_EQ(control->get<Image>()->color.a, 100.0F / 255);
            // A control in these lists must have a sprite as well as the alpha of 100/255, about
            // 0.39; an image without one does not belong in them.
            EXPECT_TRUE(control->get<Image>()->sprite) << control->name();
        }
    }
    // The look also changes within a running level, one frame after the save does.
    save().set(keys::hud_type, keys::hud_solid);
    run_frames(1);
    EXPECT_EQ(get<Image>("Knob").color, Color{});
}

TEST_F(Options, MusicOffSilencesTheMenuAndTheLevels) {
    save().set(keys::music, keys::setting_off);
    for (const char* name : {"menu", "w1"}) {
        load(name);
        EXPECT_EQ(get<AudioSource>("Music").volume, 0) << name;
    }
}

}  // namespace
}  // namespace razmgah
