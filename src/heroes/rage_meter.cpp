/*
 * Fills a meter from hits dealt and taken, and runs the two timed powers that its button starts.
 * RAGECOUNTER keeps the meter in the fill of its own Image; at 1 the button opens, and
 * RAGEACTIVATE switches rage on in the hero and fighter components and schedules end_rage.
 * ShieldActivated works the same way for Hero_Combat but leaves the meter alone. COUNTDOWN_TIMER
 * copies the length of the power from RAGECOUNTER and counts by itself, so it displays the time
 * but does not end the power.
 */
#include "heroes/rage_meter.hpp"

#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/bonus.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/selection.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/heroes.hpp"

namespace razmgah {
namespace {

// The bonuses go on top of the fields' own values. With the defaults and both of its skills, c
// grows from 0.014 to 0.0235, so a full meter takes 43 hits dealt instead of 72; d can grow from 4
// to 9 seconds.
constexpr Bonus<float RAGECOUNTER::*> meter_bonuses[] = {
    {&RAGECOUNTER::c, keys::hero_skill(heroes::garshasp, 2), 0.005F},
    {&RAGECOUNTER::b, keys::hero_skill(heroes::garshasp, 5), 0.004F},
    {&RAGECOUNTER::c, keys::hero_skill(heroes::garshasp, 14), 0.0045F},
    {&RAGECOUNTER::b, keys::hero_skill(heroes::garshasp, 17), 0.0035F},
    {&RAGECOUNTER::d, keys::hero_skill(heroes::siavash, 5), 2},
    {&RAGECOUNTER::d, keys::hero_skill(heroes::siavash, 8), 1},
    {&RAGECOUNTER::d, keys::hero_skill(heroes::siavash, 14), 2},
};

}  // namespace

void RAGECOUNTER::describe(Schema<RAGECOUNTER>& schema) {
    schema.field("UiIndicator", &RAGECOUNTER::UiIndicator);
    schema.field("UiIndicatorflash", &RAGECOUNTER::UiIndicatorflash);
    schema.field("timer", &RAGECOUNTER::timer);
    schema.field("a", &RAGECOUNTER::a);
    schema.field("b", &RAGECOUNTER::b);
    schema.field("c", &RAGECOUNTER::c);
    schema.field("d", &RAGECOUNTER::d);
    schema.operation("AddOnDamageDone", &RAGECOUNTER::AddOnDamageDone);
    schema.operation("AddOnTakeDamage", &RAGECOUNTER::AddOnTakeDamage);
    schema.operation("RAGEACTIVATE", &RAGECOUNTER::RAGEACTIVATE);
    schema.operation("ShieldActivated", &RAGECOUNTER::ShieldActivated);
}

void RAGECOUNTER::start() {
    set_fill(0);
    for (const auto figure : {&RAGECOUNTER::b, &RAGECOUNTER::c, &RAGECOUNTER::d}) {
        this->*figure += earned(save(), meter_bonuses, figure);
    }
}

void RAGECOUNTER::update() {
    if (fill() < 1) return;
    set_interactable(true);
    UiIndicatorflash.activate();
}

float RAGECOUNTER::fill() const {
    const auto* meter = object().get<Image>();
    // Without an Image the meter reads as empty, so update never opens the button.
    return meter ? meter->fill_amount : 0;
}

void RAGECOUNTER::set_fill(float amount) {
    if (auto* meter = object().get<Image>()) meter->set_fill_amount(amount);
}

void RAGECOUNTER::set_interactable(bool interactable) {
    if (auto* button = object().get<Button>()) button->interactable = interactable;
}

void RAGECOUNTER::AddOnDamageDone() {
    set_fill(fill() + c);
}

void RAGECOUNTER::AddOnTakeDamage() {
    set_fill(fill() + b);
}

void RAGECOUNTER::RAGEACTIVATE() {
    if (auto* display = timer.component<COUNTDOWN_TIMER>()) display->RageOnTimer();
    UiIndicator.activate();
    if (auto* combat = scene().find<Hero_Combat>()) combat->RAGEON();
    if (auto* hero = scene().find<Hero_Movement>()) hero->RAGEON();
    if (auto* fighter = scene().find<playermovement>()) fighter->RAGEON();
    if (auto* combat = scene().find<playercombat>()) combat->RAGEON();
    set_interactable(false);
    set_fill(0);
    // The length is read at the press, like the copy that the display has just taken, so a later
    // change of a affects neither.
    after(a, [this] { end_rage(); });
}

void RAGECOUNTER::end_rage() {
    // Hits during the rage still raise the meter; this drops what they added, so the next rage is
    // earned from zero.
    set_fill(0);
    UiIndicator.deactivate();
    UiIndicatorflash.deactivate();
    if (auto* combat = scene().find<Hero_Combat>()) combat->RAGEOF();
    if (auto* hero = scene().find<Hero_Movement>()) hero->RAGEOF();
    if (auto* fighter = scene().find<playermovement>()) fighter->RAGEOF();
    if (auto* combat = scene().find<playercombat>()) combat->RAGEOF();
}

void RAGECOUNTER::ShieldActivated() {
    if (auto* display = timer.component<COUNTDOWN_TIMER>()) display->ShieldOnTimer();
    UiIndicator.activate();
    if (auto* combat = scene().find<Hero_Combat>()) combat->Shieldpower();
    set_interactable(false);
    // Hero_Combat is looked up again when the time is over, because the one found at the press may
    // have left the scene by then.
    after(d, [this] {
        UiIndicator.deactivate();
        if (auto* combat = scene().find<Hero_Combat>()) combat->ShieldpowerOff();
    });
}

void COUNTDOWN_TIMER::describe(Schema<COUNTDOWN_TIMER>& schema) {
    schema.field("Rage", &COUNTDOWN_TIMER::Rage);
    schema.field("Timeleft", &COUNTDOWN_TIMER::Timeleft);
    schema.field("TimerOn", &COUNTDOWN_TIMER::TimerOn);
    schema.field("TimerTxt", &COUNTDOWN_TIMER::TimerTxt);
    schema.operation("RageOnTimer", &COUNTDOWN_TIMER::RageOnTimer);
    schema.operation("ShieldOnTimer", &COUNTDOWN_TIMER::ShieldOnTimer);
}

void COUNTDOWN_TIMER::RageOnTimer() {
    count_down(&RAGECOUNTER::a);
}

void COUNTDOWN_TIMER::ShieldOnTimer() {
    count_down(&RAGECOUNTER::d);
}

void COUNTDOWN_TIMER::count_down(float RAGECOUNTER::*length) {
    TimerOn = true;
    // If Rage has no meter, Timeleft stays as it was; after a finished count that is 0, and the
    // next step goes straight to the end.
    if (const auto* meter = Rage.component<RAGECOUNTER>()) Timeleft = meter->*length;
}

void COUNTDOWN_TIMER::fixed_update() {
    if (!TimerOn) return;
    if (Timeleft > 0) {
        Timeleft -= physics_step;
        // Rounds up to whole seconds: 3.98 left shows 4 and 0.3 shows 1, while 0 appears once the
        // time is used up. The cap keeps the number to three digits.
        show_number(TimerTxt, Timeleft > 0 ? int(std::min(Timeleft + 1, 999.0F)) : 0);
        return;
    }
    // Reached one step after the 0 was shown. Clearing TimerOn first makes the ending below happen
    // once for each count.
    TimerOn = false;
    Timeleft = 0;
    auto* button = object().get_in_parents<buttondisabler>();
    if (button && selected_hero(save()) == heroes::siavash) button->startercntdwn();
}

}  // namespace razmgah
