/*
 * Stops game time behind a panel, starts it again, and sends the player on to other screens or out
 * of the level. `Pause` does the switching, and `UIPAUSE` wraps it for the button and the back key
 * and closes the latch `a`, which `open` and `NormalTime` release. Buttons inside spawned
 * templates come in through `startmng`, which forwards them to the scene's `backbtn`.
 * `backbtnmenu` stands apart and leaves time alone.
 */
#include "shell/pause.hpp"

#include "heroes/powers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/scene_change.hpp"
#include "shell/tags.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {

void read(const Node& node, backbtn::StartPanel& panel, const Binding& binding) {
    if (node.is_map()) {
        read(node["template"], panel.source, binding);
    } else {
        read(node, panel.object, binding);
    }
}

void backbtn::describe(Schema<backbtn>& schema) {
    schema.field("startmenu", &backbtn::startmenu);
    schema.field("bpanel", &backbtn::bpanel);
    schema.field("START", &backbtn::START);
    schema.field("Skill", &backbtn::Skill);
    schema.field("Challenge", &backbtn::Challenge);
    schema.field("BIO", &backbtn::BIO);
    schema.field("Skill1", &backbtn::Skill1);
    schema.field("a", &backbtn::a);
    schema.field("leave_to", &backbtn::leave_to);
    schema.operation("Pause", &backbtn::Pause);
    schema.operation("UIPAUSE", &backbtn::UIPAUSE);
    schema.operation("startshower", &backbtn::startshower);
    schema.operation("Skillshow", &backbtn::Skillshow);
    schema.operation("CHALLENGESHOW", &backbtn::CHALLENGESHOW);
    schema.operation("bioshow", &backbtn::bioshow);
    schema.operation("Skill_Set", &backbtn::Skill_Set);
    schema.operation("NormalTime", &backbtn::NormalTime);
    schema.operation("Exit", &backbtn::Exit);
}

// The key counts as held in frame after frame, so without the latch one long press would pause and
// resume in turn.
void backbtn::update() {
    if (a == 0 && engine().input().back_held()) UIPAUSE();
}

void backbtn::Pause() {
    // The loading screen waits in game time, and covers the panel that could end the pause.
    if (loading_screen_is_up(scene())) return;
    // There is no separate flag for the pause: the panel's own active state tells which way to go.
    // If `START` was given as a template, its object is empty and `resuming` is false, so the call
    // stops time and `NormalTime` has to end the pause.
    const Ref<SceneObject>& panel = startmenu == "t" ? START.object : bpanel;
    const bool resuming = panel && panel->active_self();
    panel.set_active(!resuming);
    if (resuming) {
        NormalTime();
    } else {
        clock().time_scale = 0;
    }
}

void backbtn::UIPAUSE() {
    Pause();
    // This comes after `Pause`, which sets `a` to 0 through `NormalTime` when it resumes; in the
    // other order that would undo the latch.
    a = saturating_add(a, 1);
    if (startmenu == "t") startshower();
}

void backbtn::startshower() {
    Skill1 = scene().spawn(START.source);
}

// Opening a screen lets the back key be heard again, but leaves the time scale alone, so the pause
// goes on beneath it.
void backbtn::open(Template screen) {
    Skill1 = scene().spawn(screen);
    a = 0;
}

void backbtn::Skill_Set() {
    if (auto* power = scene().find<Power>()) power->setafterskill();
}

void backbtn::NormalTime() {
    clock().time_scale = 1;
    a = 0;
}

void backbtn::Exit() {
    // Time must run again before the fader is called, or the wait of the loading screen would not
    // pass.
    clock().time_scale = 1;
    if (auto* fader = scene().find<SceneFader>()) fader->fadeto(leave_to);
}

void startmng::describe(Schema<startmng>& schema) {
    static constexpr std::pair<std::string_view, void (backbtn::*)()> relays[] = {
        {"pause_command", &backbtn::Pause},
        {"skill_command", &backbtn::Skillshow},
        {"challenge_command", &backbtn::CHALLENGESHOW},
        {"bio_command", &backbtn::bioshow},
        {"normal_command", &backbtn::NormalTime},
    };
    schema.field("back_btn", &startmng::back_btn);
    for (const auto& [name, command] : relays) {
        // `back_btn` is read when the button is pressed, not when the schema is built, and without
        // one the command does nothing.
        schema.operation(name, [command = command](startmng& self) {
            if (backbtn* target = self.back_btn) (target->*command)();
        });
    }
    schema.operation("exit_command", &startmng::exit_command);
}

void startmng::start() {
    back_btn = scene().find_tagged<backbtn>(tags::pause_canvas);
}

void startmng::exit_command() {
    if (back_btn) back_btn->Exit();
    // The checkpoint is dropped even when no `backbtn` was found.
    if (auto* holder = CHECKPOINTMNG::instance(scene())) holder->destroyer();
}

void backbtnmenu::describe(Schema<backbtnmenu>& schema) {
    schema.field("panelActive", &backbtnmenu::panelActive);
    schema.field("panelDActive", &backbtnmenu::panelDActive);
    schema.field("AUDIO", &backbtnmenu::AUDIO);
}

// The swap goes one way: a second press leaves the same panel shown and plays the sound again.
void backbtnmenu::update() {
    if (!engine().input().back_pressed()) return;
    panelActive.activate();
    panelDActive.deactivate();
    play(AUDIO);
}

}  // namespace razmgah
