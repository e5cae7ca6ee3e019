/*
 * Ends a run and reloads its level, and offers content small operations for notices, sounds and
 * halting the player. The main path goes from endgame(), which settles the save and shows the lose
 * panel, through a delayed call to restart(), which loads the current scene again. reseter() joins
 * that path at restart() without touching the score or the perk.
 */
#include "shell/game_over.hpp"

#include "fighter/player_movement.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/scene_change.hpp"
#include "shell/sound.hpp"
#include "shell/tags.hpp"
#include "world/level_manager.hpp"

namespace razmgah {

void gamemanager::describe(Schema<gamemanager>& schema) {
    schema.field("gamehasended", &gamemanager::gamehasended);
    schema.field("restartDelay", &gamemanager::restartDelay);
    schema.field("losepanel", &gamemanager::losepanel);
    schema.field("mainsnd", &gamemanager::mainsnd);
    schema.field("losesnd", &gamemanager::losesnd);
    schema.field("slowmo", &gamemanager::slowmo);
    schema.field("player", &gamemanager::player);
    schema.field("button_anything", &gamemanager::button_anything);
    schema.field("canvasonhittingshield", &gamemanager::canvasonhittingshield);
    schema.field("notif", &gamemanager::notif);
    schema.field("Qnotif", &gamemanager::Qnotif);
    schema.operation("endgame", &gamemanager::endgame);
    schema.operation("restart", &gamemanager::restart);
    schema.operation("reseter", &gamemanager::reseter);
    schema.operation("NOTIFI", &gamemanager::NOTIFI);
    schema.operation("NOTIFY_QUEST", &gamemanager::NOTIFY_QUEST);
    schema.operation("hittingshield", &gamemanager::hittingshield);
    schema.operation("SLOW", &gamemanager::SLOW);
    schema.operation("PLSTOP", &gamemanager::PLSTOP);
    schema.operation("PLMOVE", &gamemanager::PLMOVE);
    schema.operation("buttonsizechange", &gamemanager::buttonsizechange);
}

// Further calls do nothing once gamehasended is set, so a run is scored and its restart scheduled
// once. The high score changes only when it is beaten: with a best of 100, a run of 120 is stored
// and a run of 100 is not.
void gamemanager::endgame() {
    if (gamehasended) return;
    const int points = save().get(keys::run_points);
    if (points > save().get(keys::high_score)) save().set(keys::high_score, points);
    save().set(keys::perk, keys::no_perk);
    if (auto* level = scene().find<newmode_mng>()) level->ending();
    losepanel.activate();
    mainsnd.deactivate();
    play(losesnd);
    gamehasended = true;
    after(restartDelay, [this] { restart(); });
}

void gamemanager::restart() {
    // A level that is being left would come back with a new checkpoint holder, and hand that on to the next one.
    if (loading_screen_is_up(scene())) return;
    // A pause that began in this very frame would have no panel to end it.
    clock().time_scale = 1;
    engine().scenes().load(scene().name());
}

// Time runs again at once, while the reload waits a second. If a loading screen is up by then,
// restart() leaves the scene alone.
void gamemanager::reseter() {
    clock().time_scale = 1;
    after(1, [this] { restart(); });
}

void gamemanager::SLOW() {
    play(slowmo);
}

// Looks the player up by tag on each call, replacing whatever the field held. The step sound and
// the fighter are stopped separately, as the player may have either component without the other.
void gamemanager::PLSTOP() {
    player = scene().find_tagged(tags::player);
    if (auto* steps = player.component<WalkandRunSND>()) steps->stop();
    if (auto* fighter = player.component<playermovement>()) fighter->stop();
}

// Acts on the fighter alone; the step sound that PLSTOP() stopped is not started here.
void gamemanager::PLMOVE() {
    player = scene().find_tagged(tags::player);
    if (auto* fighter = player.component<playermovement>()) fighter->runandwalk();
}

void gamemanager::buttonsizechange() {
    if (button_anything) button_anything->scale = {1, 1};
}

}  // namespace razmgah
