/*
 * Turns touches on the HUD into calls on the player's object. A press looks the hero or the
 * player's object up afresh, so a button keeps working when the player is spawned after it. The
 * shield holds the most state: a press raises it, blocked hits use up its count, and a release or
 * the last block lowers it through the same Reset. A broken shield also starts the cool-down of
 * the buttondisabler on its own object, which later refills the count through Startagain.
 */
#include "heroes/buttons.hpp"

#include "fighter/player_movement.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// Picks one of the two given methods by the selected hero: the dash itself where dashes_at_once
// says so, else its starter. Without a Hero_Movement on the player, the press does nothing.
void start_dash(dash& button, void (Hero_Movement::*at_once)(), void (Hero_Movement::*wound_up)()) {
    button.Playerdash = button.scene().find_tagged(tags::player);
    auto* hero = button.Playerdash.component<Hero_Movement>();
    if (hero) (hero->*(dashes_at_once(selected_hero(button.save())) ? at_once : wound_up))();
}

}  // namespace

void HoldClick::describe(Schema<HoldClick>& schema) {
    schema.field("Control", &HoldClick::Control);
    schema.field("right", &HoldClick::right);
    schema.field("left", &HoldClick::left);
    schema.field("pointerDown", &HoldClick::pointerDown);
    schema.field("pointerDownTimer", &HoldClick::pointerDownTimer);
    schema.field("requiredHoldTime", &HoldClick::requiredHoldTime);
    schema.field("onLongClick", &HoldClick::onLongClick);
    schema.operation("Reset", &HoldClick::Reset);
}

void HoldClick::on_pointer_down() {
    pointerDown = true;
    auto* hero = scene().find<Hero_Movement>();
    if (Control != "t" || !hero) return;
    if (right == "t") {
        hero->GoRight();
    } else if (left == "t") {
        hero->GoLeft();
    }
}

void HoldClick::on_pointer_up() {
    Reset();
    if (auto* hero = Control == "t" ? scene().find<Hero_Movement>() : nullptr) hero->CancelWalk();
}

void HoldClick::update() {
    if (!pointerDown) return;
    pointerDownTimer += clock().delta();
    if (pointerDownTimer < requiredHoldTime) return;
    onLongClick.fire();
    Reset();
}

void HoldClick::Reset() {
    pointerDownTimer = 0;
    pointerDown = false;
}

void dash::describe(Schema<dash>& schema) {
    schema.operation("DashL", &dash::DashL);
    schema.operation("DashR", &dash::DashR);
}

void dash::DashL() {
    start_dash(*this, &Hero_Movement::DASHL, &Hero_Movement::DASHLstarter);
}

void dash::DashR() {
    start_dash(*this, &Hero_Movement::DASHR, &Hero_Movement::DASHRstarter);
}

void shield::describe(Schema<shield>& schema) {
    schema.field("a", &shield::a);
    schema.field("pointerDown", &shield::pointerDown);
    schema.field("pointerDownTimer", &shield::pointerDownTimer);
    schema.field("requiredHoldTime", &shield::requiredHoldTime);
    schema.field("SHIELDDMG", &shield::SHIELDDMG);
    schema.field("shieldbroke", &shield::shieldbroke);
    schema.operation("Startagain", &shield::Startagain);
    schema.operation("Shield_DMG", &shield::Shield_DMG);
    schema.operation("shield_end", &shield::shield_end);
    schema.operation("Reset", &shield::Reset);
}

void shield::start() {
    player = scene().find_tagged(tags::player);
    Startagain();
}

// Counts from 12 afresh, so repeated calls don't pile up. With both skill nodes and Omid's stone
// the shield takes 12 + 5 + 5 + 3 = 25 blocks.
void shield::Startagain() {
    a = 12;
    for (const int node : {5, 17}) {
        if (save().get(keys::hero_skill(heroes::omid, node))) a += 5;
    }
    if (selected_hero(save()) == heroes::omid && save().get(stones::more_blocks)) a += 3;
    show_number(SHIELDDMG, a);
}

void shield::on_pointer_down() {
    player = scene().find_tagged(tags::player);
    pointerDown = true;
    if (!player) return;
    player->layer = layers::shielded;
    if (auto* hero = player->get<Hero_Movement>()) hero->stop();
    if (auto* fighter = player->get<playermovement>()) fighter->stop();
    if (auto* animator = player->get<Animator>()) {
        animator->set_trigger("shield");
        // A release trigger may still be pending from the last Reset; left standing, it could
        // lower the shield just raised.
        animator->reset_trigger("shieldoff");
    }
}

// Runs on release and also from shield_end, so a shield that breaks under the finger is reset
// twice. That does no harm, as the steps set fixed states and don't count anything.
void shield::Reset() {
    pointerDownTimer = 0;
    pointerDown = false;
    if (!player) return;
    auto* fighter = player->get<playermovement>();
    player->layer = fighter ? layers::fighter : layers::hero;
    if (auto* hero = player->get<Hero_Movement>()) hero->runandwalk();
    if (fighter) fighter->runandwalk();
    if (auto* animator = player->get<Animator>()) animator->set_trigger("shieldoff");
}

// The fighter counts the blocks by the points of its own shield.
void shield::Shield_DMG() {
    // With a fighter as player, the hit is passed on and neither the count nor the label here
    // changes.
    if (auto* fighter = player.component<playermovement>()) return fighter->SHIELD_DMG();
    a = saturating_add(a, -1);
    show_number(SHIELDDMG, a);
    if (a <= 0) shield_end();
}

// Starts the cool-down, if the button has one, and then lowers the shield as a release would. The
// heal of 2 needs a Hero_Movement and the skill.
void shield::shield_end() {
    auto* hero = player.component<Hero_Movement>();
    if (hero && save().get(keys::hero_skill(heroes::omid, 16))) hero->heal_by(2);
    if (auto* button = object().get<buttondisabler>()) button->startercntdwn();
    Reset();
    play(shieldbroke);
}

void CountBadge::describe(Schema<CountBadge>& schema) {
    schema.field("count", &CountBadge::count);
}

// Done in the late update, so that a number written during the same frame's update is already
// seen. A missing label counts as an empty one and hides the picture.
void CountBadge::late_update() {
    const Text* shown = count;
    if (auto* picture = object().get<Image>()) picture->set_enabled(shown && !shown->text.empty());
}

}  // namespace razmgah
