/*
 * Locks HUD buttons, runs their overlays down and opens them again. The lock comes first, then
 * run_down calls the button's step in each frame, and the step opens the button once is_back finds
 * the overlay empty. Savings from skills and stones are taken off the length when a component
 * starts, before any run. Charges are counted apart, in ammocount, which marks the buttondisabler
 * on the same object as finished when none are left.
 */
#include "heroes/cooldowns.hpp"

#include "fighter/player_combat.hpp"
#include "heroes/bonus.hpp"
#include "heroes/buttons.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/selection.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

using keys::hero_skill;

// clang-format off
constexpr Bonus<std::string_view> ability_seconds_saved[] = {
    {"thunder", hero_skill(13, 8), 2}, {"thunder", hero_skill(13, 14), 2},
    {"spear", hero_skill(3, 15), 2}, {"spear", hero_skill(3, 8), 2},
    {"shield", hero_skill(4, 14), 2},
    {"rainarrow", stones::quicker_arrow_rain, 2},
    {"ms", hero_skill(9, 5), 1},
    {"shieldpow", hero_skill(10, 2), 1}, {"shieldpow", hero_skill(10, 8), 1}, {"shieldpow", hero_skill(10, 17), 1},
    {"heal", hero_skill(8, 5), 2}, {"heal", hero_skill(8, 17), 1}, {"heal", stones::quicker_heal, 1},
    {"knife", hero_skill(11, 8), 2},
    {"pois", hero_skill(12, 14), 2},
};

// Rows give the hero, the key in the save and the seconds saved. A hero with both skills waits 2
// seconds less.
constexpr Bonus<int> dash_seconds_saved[] = {
    {heroes::omid, hero_skill(4, 8), 1}, {heroes::omid, hero_skill(4, 2), 1},
    {heroes::bita, hero_skill(5, 18), 1}, {heroes::bita, hero_skill(5, 19), 1},
    {heroes::arash, hero_skill(6, 18), 1}, {heroes::arash, hero_skill(6, 19), 1},
    {heroes::mahan, hero_skill(7, 18), 1}, {heroes::mahan, hero_skill(7, 19), 1},
    {heroes::arsalan, hero_skill(13, 18), 1}, {heroes::arsalan, hero_skill(13, 19), 1},
};

// A kind that isn't listed here keeps the count that content gave it.
constexpr std::pair<std::string_view, int> base_charges[] = {
    {"ch0bomb", 4}, {"ch1bomb", 5}, {"ch5disk", 6}, {"ch6arrow", 4},
    {"ch7explo", 3}, {"ch8heal", 2}, {"ch11knife", 4}, {"ch12pois", 2},
};

// These come on top of the base: "ch5disk" with both skills starts at 6 + 2 + 3 = 11.
constexpr Bonus<std::string_view, int> extra_charges[] = {
    {"ch0bomb", hero_skill(0, 8), 1}, {"ch0bomb", hero_skill(0, 14), 1},
    {"ch1bomb", hero_skill(1, 8), 1}, {"ch1bomb", hero_skill(1, 14), 1},
    {"ch5disk", hero_skill(5, 5), 2}, {"ch5disk", hero_skill(5, 17), 3},
    {"ch6arrow", hero_skill(6, 5), 1}, {"ch6arrow", hero_skill(6, 17), 2},
    {"ch7explo", hero_skill(7, 5), 1}, {"ch7explo", hero_skill(7, 14), 1}, {"ch7explo", hero_skill(7, 17), 1},
    {"ch8heal", hero_skill(8, 8), 1},
    {"ch11knife", hero_skill(11, 5), 1}, {"ch11knife", hero_skill(11, 17), 1},
    {"ch12pois", hero_skill(12, 5), 1}, {"ch12pois", hero_skill(12, 17), 1},
};
// clang-format on

}  // namespace

TimedRoutine Cooldown::run_down(Ref<Image> overlay, float length, std::function<void()> step) {
    // Each run remembers its own number. When a newer one has raised run_, the older loop finds
    // the difference on waking and ends before it touches an overlay or calls its step again.
    const unsigned run = ++run_;
    // The run being replaced won't finish its overlay, which would stay partly filled, for
    // instance when a heavy attack follows a light one.
    if (overlay_) overlay_->fill_amount = 0;
    overlay_ = overlay;
    float remaining = length;
    // The body comes before the test, so the step is called at least once, even for a length of 0.
    // With a length of 1 and frames of 0.4 seconds, the time left goes 0.6, 0.2, -0.2 and the
    // shares 0.6, 0.2, 0. The pass below zero is needed: it empties the overlay and gives the step
    // its sure chance to unlock.
    do {
        remaining -= clock().delta();
        // A length of zero or less, which savings can lead to, counts as run down and is never
        // divided by.
        share_left_ = length > 0 ? clamp01(remaining / length) : 0;
        if (overlay) overlay->fill_amount = share_left_;
        step();
        co_await next_frame();
    } while (run == run_ && remaining >= 0);
}

bool Cooldown::is_back(const Ref<Image>& overlay) const {
    // The margin lets a button open slightly early: a run of 10 seconds counts as back from 0.1
    // seconds before its end. Several frames can meet it, so a step must bear being called again
    // after it has unlocked.
    return (overlay ? overlay->fill_amount : share_left_) <= 0.01F;
}

void cooldown_attack::describe(Schema<cooldown_attack>& schema) {
    schema.field("a", &cooldown_attack::a);
    schema.field("b", &cooldown_attack::b);
    schema.field("c", &cooldown_attack::c);
    schema.field("Ldmg", &cooldown_attack::Ldmg);
    schema.field("Hdmg", &cooldown_attack::Hdmg);
    schema.field("spdmgspear", &cooldown_attack::spdmgspear);
    schema.field("lightatck", &cooldown_attack::lightatck);
    schema.field("heavyatck", &cooldown_attack::heavyatck);
    schema.field("btnl", &cooldown_attack::btnl);
    schema.field("btnh", &cooldown_attack::btnh);
    schema.field("buttonheavyicon", &cooldown_attack::buttonheavyicon);
    schema.field("iconheavy", &cooldown_attack::iconheavy);
    schema.field("timel", &cooldown_attack::timel);
    schema.field("timeh", &cooldown_attack::timeh);
    schema.operation("DAMAGEUI", &cooldown_attack::DAMAGEUI);
    schema.operation("LightattackOFF", &cooldown_attack::LightattackOFF);
    schema.operation("HeavyattackOFF", &cooldown_attack::HeavyattackOFF);
    schema.operation("LightattackON", &cooldown_attack::LightattackON);
    schema.operation("HeavyattackON", &cooldown_attack::HeavyattackON);
}

void cooldown_attack::start() {
    DAMAGEUI();
    const std::size_t icon = selected_hero(save()) == heroes::arash ? 1 : 0;
    // A list without the wanted entry leaves the icon as content set it.
    if (buttonheavyicon && icon < iconheavy.size()) buttonheavyicon->sprite = iconheavy[icon];
}

// Simin's light attack and Arash's heavy one are shots, whose damage is their own.
void cooldown_attack::DAMAGEUI() {
    // The attack methods read the rates through this reference, so it has to be found before them;
    // start sees to that by calling this method.
    player = scene().find_tagged(tags::player);
    const Hero_Combat* combat = player.component<Hero_Combat>();
    if (!combat) return;
    const int hero = selected_hero(save());
    a = combat->lightdmg;
    b = combat->heavydmg;
    if (hero == heroes::gordafarid) {
        c = combat->speardmg;
        show_number(spdmgspear, c);
    }
    if (hero != heroes::simin && Ldmg) Ldmg->set_number(a);
    if (hero != heroes::arash && Hdmg) Hdmg->set_number(b);
}

// The fighter's rates are swings a second, a hero's are seconds.
void cooldown_attack::LightattackOFF() {
    set_open(false);
    if (const Hero_Combat* combat = player.component<Hero_Combat>()) timel = combat->attackrate;
    // Turns a rate into a length: 4 swings a second lock the buttons for 0.25 seconds. If the
    // player has neither kind of combat, the length set in content stays.
    if (const playercombat* combat = player.component<playercombat>()) timel = 1 / combat->attackrate;
    run_down(lightatck, timel, [this] { LightattackON(); });
}

// Shares one run with the light attack, so the later attack replaces the earlier lock and its
// length alone decides when both buttons open.
void cooldown_attack::HeavyattackOFF() {
    set_open(false);
    if (const Hero_Combat* combat = player.component<Hero_Combat>()) timeh = combat->attackrateheavy;
    if (const playercombat* combat = player.component<playercombat>()) timeh = 1 / combat->attackrateheavy;
    run_down(heavyatck, timeh, [this] { HeavyattackON(); });
}

void cooldown_attack::LightattackON() {
    if (is_back(lightatck)) set_open(true);
}

void cooldown_attack::HeavyattackON() {
    if (is_back(heavyatck)) set_open(true);
}

// An image that blocks touches is one that receives them, so true means that the button can be
// pressed.
void cooldown_attack::set_open(bool open) {
    if (btnl) btnl->blocks_touches = open;
    if (btnh) btnh->blocks_touches = open;
}

void buttondisabler::describe(Schema<buttondisabler>& schema) {
    schema.field("type", &buttondisabler::type);
    schema.field("cooldown", &buttondisabler::cooldown);
    schema.field("end", &buttondisabler::end);
    schema.field("time", &buttondisabler::time);
    schema.operation("startercntdwn", &buttondisabler::startercntdwn);
    schema.operation("ENABLEAGAIN", &buttondisabler::ENABLEAGAIN);
    schema.operation("deadend", &buttondisabler::deadend);
}

void buttondisabler::start() {
    // Done once, since it lowers the field itself. "thunder" with both skills loses 4 seconds.
    time -= earned(save(), ability_seconds_saved, type);
}

void buttondisabler::startercntdwn() {
    set_open(false);
    // After deadend no run is started, so nothing opens the button again.
    if (end == "f") run_down(cooldown, time, [this] { ENABLEAGAIN(); });
}

void buttondisabler::ENABLEAGAIN() {
    // The end is tested here as well, because the last charge can be marked as spent while a run
    // is already under way.
    if (!is_back(cooldown) || end != "f") return;
    set_open(true);
    // A shield gets its blocks back together with its button, not when it breaks.
    if (auto* guard = type == "shield" ? object().get<shield>() : nullptr) guard->Startagain();
}

void buttondisabler::set_open(bool open) {
    if (auto* image = object().get<Image>()) image->blocks_touches = open;
    if (auto* button = object().get<Button>()) button->interactable = open;
}

void ammocount::describe(Schema<ammocount>& schema) {
    schema.field("b", &ammocount::b);
    schema.field("a", &ammocount::a);
    schema.field("AMMOCOUNT", &ammocount::AMMOCOUNT);
    schema.operation("OnSELECT", &ammocount::OnSELECT);
}

void ammocount::start() {
    for (const auto& [kind, charges] : base_charges) {
        if (kind == b) a = charges + earned(save(), extra_charges, kind);
    }
}

void ammocount::update() {
    show_number(AMMOCOUNT, a);
    // Marks the end without shutting the button; the lock itself comes from startercntdwn.
    // Repeating it in each frame changes nothing.
    if (auto* button = a <= 0 ? object().get<buttondisabler>() : nullptr) button->deadend();
}

void ammocount::OnSELECT() {
    a = saturating_add(a, -1);
}

void fillwait::describe(Schema<fillwait>& schema) {
    schema.field("cooldown", &fillwait::cooldown);
    schema.field("time", &fillwait::time);
    schema.field("thishappend", &fillwait::thishappend);
    schema.operation("startercntdwn", &fillwait::startercntdwn);
}

void fillwait::start() {
    time -= earned(save(), dash_seconds_saved, selected_hero(save()));
}

void fillwait::startercntdwn() {
    // The last pass of a run has a share of 0, so a run that isn't replaced fires the event at
    // least once.
    run_down(cooldown, time, [this] {
        if (is_back(cooldown)) thishappend.fire();
    });
}

}  // namespace razmgah
