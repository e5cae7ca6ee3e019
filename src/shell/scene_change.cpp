/*
 * Takes the game from one scene to the next. `fadeto` notes the target and `fadeout` either loads
 * it at once or hands it to `LOADING`, which shows its screen, waits, and then loads in the
 * background. `levelloader` is a separate way in by index, without that wait. From its start,
 * `SceneFader` also runs two routines that spread over many frames, the fade from black and the
 * repeated upload of the profile.
 */
#include "shell/scene_change.hpp"

#include "platform/clock/clock.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/online/profile_record.hpp"
#include "shell/online/session.hpp"

namespace razmgah {
namespace {

constexpr int frames_per_second = 60;
constexpr float fade_seconds = 1;
constexpr float loading_screen_wait = 3;
constexpr float upload_interval = 10;

}  // namespace

void SceneFader::describe(Schema<SceneFader>& schema) {
    schema.field("splash", &SceneFader::splash);
    schema.field("url", &SceneFader::url);
    schema.field("img", &SceneFader::img);
    schema.field("curve", &SceneFader::curve);
    schema.field("scenename", &SceneFader::scenename);
    schema.operation("fadeto", &SceneFader::fadeto);
    schema.operation("fadeout", &SceneFader::fadeout);
    schema.operation("Exitgame", &SceneFader::Exitgame);
    schema.operation("ResetALLS", &SceneFader::ResetALLS);
    schema.operation("ersal", &SceneFader::ersal);
}

void SceneFader::start() {
    engine().target_frame_rate = frames_per_second;
    ResetALLS();
    engine().keep_screen_awake = true;
    fade_in();
    ersal();
}

TimedRoutine SceneFader::ersal() {
    // The first outcome stays: after a failed upload, a later success leaves `first_upload` at
    // `failed`.
    const auto note = [this](Upload outcome) {
        if (first_upload == Upload::due) first_upload = outcome;
    };
    // The account is checked again in each round, so signing out ends the loop after the current
    // wait. Signing in later does not revive it; `ersal` has to be started again.
    while (is_signed_in(save())) {
        // While the account's profile is still awaited, the round sends nothing and looks again 10
        // seconds later.
        if (save().get(keys::profile_awaited)) {
            note(Upload::not_made);
        } else {
            // The form is built anew in each round from the save as it then is, and as a local of
            // the coroutine it lives until the reply is in.
            const WebForm form = ProfileRecord::in(save()).form_for(save().get(keys::user));
            const WebReply reply = co_await engine().web().post(url, form);
            note(reply.ok() ? Upload::succeeded : Upload::failed);
        }
        co_await seconds(upload_interval);
        log_debug("sended");
    }
    // This settles the outcome when nobody was signed in from the start; after any round it
    // changes nothing.
    note(Upload::not_made);
}

// Time is taken off before the curve is read, so frames of 0.4 seconds read it at 0.6, 0.2 and
// -0.2. The curve must therefore give 0 at and below 0, or a trace of black would stay on the
// screen.
TimedRoutine SceneFader::fade_in() {
    for (float time_left = fade_seconds; time_left > 0;) {
        time_left -= clock().delta();
        if (img) img->color = {0, 0, 0, curve.evaluate(time_left)};
        co_await next_frame();
    }
}

void SceneFader::fadeto(const SceneName& scene_name) {
    scenename = scene_name;
    fadeout();
}

// The target must be in `scenename` by now, as `fadeto` or the scene's content puts it there. With
// "f" and no `LOADING` to be found, the call does nothing.
void SceneFader::fadeout() {
    if (splash != "f") {
        engine().scenes().load(scenename);
    } else if (auto* loading = scene().find<LOADING>()) {
        loading->LoadScene(scenename);
    }
}

void SceneFader::Exitgame() {
    engine().quit_requested = true;
}

void SceneFader::ResetALLS() {
    save().set(keys::perk, keys::no_perk);
}

void LOADING::describe(Schema<LOADING>& schema) {
    schema.field("slider", &LOADING::slider);
    schema.operation("LoadScene", &LOADING::LoadScene);
    schema.operation("UPDATEPROGRESSUI", &LOADING::UPDATEPROGRESSUI);
}

void LOADING::start() {
    canvas = object().get_in_children<Canvas>();
    object().survive_scene_loads();
}

void LOADING::LoadScene(const SceneName& scenename) {
    // The bar is emptied before the canvas comes up, so the fill left by an earlier load is not
    // seen.
    UPDATEPROGRESSUI(0);
    if (canvas) canvas->object().activate();
    load(scenename);
}

void LOADING::UPDATEPROGRESSUI(float progress) {
    if (slider) slider->set_fill_amount(progress);
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could point to a string that is gone.
TimedRoutine LOADING::load(std::string scenename) {
    // With one request at second 0 and another at second 2, the first wakes at 3, finds
    // `requests_` at 2 and ends, and the second loads at 5.
    const int request = ++requests_;
    co_await seconds(loading_screen_wait);
    // Else the first load would hide the screen, and the second would then tear down the scene it brought.
    if (request != requests_) co_return;
    // The screen goes with the old scene, so that the new one's first frame can already be touched.
    const auto lift = [screen = Ref<SceneObject>(canvas ? &canvas->object() : nullptr)] { screen.deactivate(); };
    // Its own handle: a second load may replace or clear `operation` meanwhile.
    const auto mine = operation = engine().scenes().load_async(scenename, lift);
    // The bar is set before each test of `done`, so it also shows the final progress.
    for (UPDATEPROGRESSUI(mine->progress); !mine->done; UPDATEPROGRESSUI(mine->progress)) co_await next_frame();
    operation = nullptr;
    // Once the load is done the screen comes down here, whether or not the loader has already
    // called `lift`.
    lift();
}

// The canvas serves as the flag: `LoadScene` turns it on, `lift` turns it off, and
// `backbtn::Pause` refuses while it is on.
bool loading_screen_is_up(const Scene& scene) {
    const auto* loading = scene.find<LOADING>();
    return loading && loading->canvas && loading->canvas->object().active();
}

void levelloader::describe(Schema<levelloader>& schema) {
    schema.field("loadingscreen", &levelloader::loadingscreen);
    schema.field("slider", &levelloader::slider);
    schema.operation("LoadLevel", &levelloader::LoadLevel);
}

void levelloader::LoadLevel(int sceneIndex) {
    const auto load = engine().scenes().load_async(sceneIndex);
    // No new scene would come to replace the loading screen of an index that does not exist.
    if (load->done) return;
    loadingscreen.activate();
    show_progress(load);
}

// Holding the shared pointer by value keeps the load's state alive from frame to frame.
TimedRoutine levelloader::show_progress(std::shared_ptr<const SceneLoad> load) {
    while (!load->done) {
        // The slider is full once progress reaches `ready`: half of `ready` gives 0.5, and
        // anything beyond it still gives 1.
        if (slider) slider->value = clamp01(load->progress / SceneLoad::ready);
        co_await next_frame();
    }
}

void mainmenu::describe(Schema<mainmenu>& schema) {
    schema.field("nextlevel", &mainmenu::nextlevel);
    schema.field("leveltounlocked", &mainmenu::leveltounlocked);
    schema.field("SCENEFADER", &mainmenu::SCENEFADER);
    schema.operation("playgame", &mainmenu::playgame);
    schema.operation("quitgame", &mainmenu::quitgame);
    schema.operation("mainmenu1", &mainmenu::mainmenu1);
}

void mainmenu::playgame() {
    // The save is written before the change of scene, so the next scene already finds the new
    // number.
    save().set(keys::level_reached, leveltounlocked);
    if (SCENEFADER) SCENEFADER->fadeto(nextlevel);
}

void mainmenu::quitgame() {
    engine().quit_requested = true;
}

void mainmenu::mainmenu1() {
    if (auto* fader = scene().find<SceneFader>()) fader->fadeto("MENU");
}

}  // namespace razmgah
