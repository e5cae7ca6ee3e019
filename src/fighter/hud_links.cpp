/*
 * Connects buttons and animation cues in a scene to the fighter, which each component looks up by
 * tag and drives through its playermovement and its Animator. Several lookups are repeated every
 * frame or on every call, so the stored references follow the objects now in the scene. Aiming
 * goes from aim or aimoff, by the holder of the saved gun, to aim_on or aim_off with the triggers
 * of that stance. InteractionManager::crouch stores the facing that crouchcheck::carryout later
 * gives back.
 */
#include "fighter/hud_links.hpp"

#include "fighter/player_movement.hpp"
#include "fighter/weapon_display.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float binding_delay = 0.5F;

// Null both when the reference is empty and when the object has no playermovement, so callers need
// a single test.
playermovement* fighter_of(const Ref<SceneObject>& object) {
    return object ? object->get<playermovement>() : nullptr;
}

Animator* machine_of(const Ref<SceneObject>& object) {
    return object ? object->get_in_children<Animator>() : nullptr;
}

}  // namespace

void playerlinktocanvas::describe(Schema<playerlinktocanvas>& schema) {
    schema.field("player", &playerlinktocanvas::player);
}

void playerlinktocanvas::start() {
    player = scene().find_tagged(tags::player);
    bind_later();
}

TimedRoutine playerlinktocanvas::bind_later() {
    co_await seconds(binding_delay);
    // Looked up again after the wait, because the fighter found in start may have been replaced in
    // that half second, or may not have been there yet.
    player = scene().find_tagged(tags::player);
    if (auto* fighter = fighter_of(player)) fighter->Setcanvas();
}

void playerAimCanvas::describe(Schema<playerAimCanvas>& schema) {
    schema.field("player", &playerAimCanvas::player);
    schema.field("playergun", &playerAimCanvas::playergun);
    schema.field("gun", &playerAimCanvas::gun);
    schema.field("aimbutton", &playerAimCanvas::aimbutton);
    schema.operation("aimpistol", &playerAimCanvas::aimpistol);
    schema.operation("aimoffpistol", &playerAimCanvas::aimoffpistol);
    schema.operation("aimrifle", &playerAimCanvas::aimrifle);
    schema.operation("aimrifleoff", &playerAimCanvas::aimrifleoff);
    schema.operation("aimrifleshoty", &playerAimCanvas::aimrifleshoty);
    schema.operation("aimrifleshotyoff", &playerAimCanvas::aimrifleshotyoff);
    schema.operation("onlywalk", &playerAimCanvas::onlywalk);
    schema.operation("onlywalkOFF", &playerAimCanvas::onlywalkOFF);
    schema.operation("aim", &playerAimCanvas::aim);
    schema.operation("aimoff", &playerAimCanvas::aimoff);
}

void playerAimCanvas::start() {
    // A staff or a bow does not count, so a fighter who carries only those gets no aim button.
    // This is settled once, at the start of the scene.
    const bool firearm =
        std::ranges::any_of(std::initializer_list<FlagKey>{keys::carries_shotgun, keys::carries_blunderbuss,
                                                           keys::carries_pistol, keys::carries_musket},
                            [this](const FlagKey& flag) { return save().get(flag); });
    aimbutton.set_active(firearm);
}

// Must pair with aimoff: a holder has to lead to the same stance in both switches. A shamkhal, for
// example, sets AIMR here and AIMOFFR there; a trigger of another stance would not match the pose.
// The gun is read from the save on each call.
void playerAimCanvas::aim() {
    switch (holder_of(save().get(keys::gun))) {
        case GunHolder::pistol:
        case GunHolder::double_pistol: return aimpistol();
        case GunHolder::shamkhal:
        case GunHolder::dompar: return aimrifle();
        case GunHolder::shotgun:
        case GunHolder::pistol_shotgun: return aimrifleshoty();
        case GunHolder::none: return;
    }
}

void playerAimCanvas::aimoff() {
    switch (holder_of(save().get(keys::gun))) {
        case GunHolder::pistol:
        case GunHolder::double_pistol: return aimoffpistol();
        case GunHolder::shamkhal:
        case GunHolder::dompar: return aimrifleoff();
        case GunHolder::shotgun:
        case GunHolder::pistol_shotgun: return aimrifleshotyoff();
        case GunHolder::none: return;
    }
}

void playerAimCanvas::update() {
    find_all();
}

// The aim and walk functions call this themselves too, since a gun model or fighter may have
// appeared or gone since the last update.
void playerAimCanvas::find_all() {
    playergun = scene().find_tagged(tags::gun_holder);
    player = scene().find_tagged(tags::player);
    gun = scene().find_tagged(tags::gun_model);
}

void playerAimCanvas::aim_on(std::string_view trigger, std::string_view off_trigger) {
    find_all();
    // Without a gun holder even the trigger is left unset, so the fighter does not take an aiming
    // pose with no gun to raise.
    if (!playergun) return;
    if (auto* load = playergun->get<GunLoad>()) {
        load->GUNUP();
        load->set_enabled(true);
    }
    if (auto* machine = machine_of(player)) {
        machine->set_trigger(trigger);
        // An off trigger left from a quick release would otherwise end the new aim at once.
        machine->reset_trigger(off_trigger);
    }
}

void playerAimCanvas::aim_off(std::string_view trigger) {
    find_all();
    if (!gun) return;  // no gun is shown, so there is nothing to put away
    // Both of a pair of pistols are put away.
    const auto shown = scene().find_all_tagged(tags::gun_model);
    // Walks over a copy of the list, because deactivating a model may change what the tag lookup
    // holds while it is being read.
    for (SceneObject* model : std::vector<SceneObject*>(shown.begin(), shown.end())) model->deactivate();
    if (auto* load = playergun ? playergun->get<GunLoad>() : nullptr) load->set_enabled(false);
    if (auto* machine = machine_of(player)) machine->set_trigger(trigger);
    // Lets the fighter run and walk again. It comes last, and is not reached when no gun was
    // shown, so a stray aimoff does not free a fighter that something else has stopped.
    if (auto* fighter = fighter_of(player)) fighter->runandwalk();
}

// The flag is written once, to the fighter found at this moment, and stays until onlywalkOFF
// clears it.
void playerAimCanvas::onlywalk() {
    find_all();
    if (auto* fighter = fighter_of(player)) fighter->walkonly = "t";
}

void playerAimCanvas::onlywalkOFF() {
    find_all();
    if (auto* fighter = fighter_of(player)) fighter->walkonly = "f";
}

void playerhead::describe(Schema<playerhead>& schema) {
    schema.field("animator", &playerhead::animator);
    schema.operation("Head", &playerhead::Head);
}

void playerhead::update() {
    animator = scene().find_tagged(tags::player);
}

void playerhead::Head() {
    // Uses the fighter found by the latest update; before the first one the reference may be empty
    // and the cue is dropped.
    if (auto* machine = machine_of(animator)) machine->set_trigger("head");
}

void stopPL::describe(Schema<stopPL>& schema) {
    schema.field("player", &stopPL::player);
}

void stopPL::start() {
    player = scene().find_tagged(tags::player);
    if (auto* fighter = fighter_of(player)) fighter->stop();
}

void InteractionManager::describe(Schema<InteractionManager>& schema) {
    schema.field("player", &InteractionManager::player);
    schema.field("xrot", &InteractionManager::xrot);
    schema.operation("crouch", &InteractionManager::crouch);
}

void InteractionManager::update() {
    player = scene().find_tagged(tags::player);
}

void InteractionManager::crouch() {
    player = scene().find_tagged(tags::player);
    auto* fighter = fighter_of(player);
    if (!fighter) return;
    fighter->stop();
    // The sign holds the facing: -1 means mirrored to the left. It has to be read before a crawl
    // button is pressed, since pressing one turns the fighter. When no fighter is found the
    // earlier value stays.
    xrot = player->scale.x;
    if (auto* machine = machine_of(player)) machine->set_trigger("crouch");
}

}  // namespace razmgah
