/*
 * Decides which heroes are unlocked and drives the screens that buy, select and page through them.
 * unlock_rules gives each hero a condition, amount_held reads the matching progress from the save,
 * and hero_unlocked combines the two for both the shop and the progress display. HERO_BUY_EQUIP
 * writes purchases and the selection to the save, then refreshes itself through Onstart.
 * HERO_SELECT only switches pages and arrows and leaves the save alone.
 */
#include "roster/roster.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "platform/audio/audio_source.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "quests/quest_track.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/quests.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

using enum UnlockRule::Kind;

// Orb kinds count from 1 and orb_kinds from 0, so kind 3 takes its goal from orb_kinds[2].
constexpr UnlockRule by_orbs(int kind) {
    return {orbs, orb_kinds[kind - 1].needed, kind};
}

// Indexed by hero number. A hero left off the end would still compile and get kind always with
// goal 1, so he would be open from the start.
constexpr UnlockRule unlock_rules[hero_count] = {
    {always},        // 0
    by_orbs(1),      // 1
    by_orbs(2),      // 2
    {second_world},  // 3
    {quests, 50},    // 4
    {gems, 120},     // 5
    {gems, 80},      // 6
    {gems, 40},      // 7
    {gems, 160},     // 8
    by_orbs(3),      // 9
    by_orbs(4),      // 10
    {gems, 200},     // 11
    by_orbs(5),      // 12
    by_orbs(6),      // 13
};

// What the player has of the thing that the rule counts.
int amount_held(const SaveStore& save, const UnlockRule& rule) {
    switch (rule.kind) {
        case orbs: return save.get(keys::hero_orbs(rule.orb));
        case second_world: return save.get(keys::world_open(2)) ? 1 : 0;
        case quests: return save.get(keys::quests_done);
        case gems: return save.get(keys::gem);
        case always: break;
    }
    // For always the amount equals the goal, so the comparison in hero_unlocked holds without
    // reading the save.
    return rule.goal;
}

}  // namespace

const UnlockRule& unlock_rule(int hero) {
    return unlock_rules[hero];
}

bool hero_unlocked(const SaveStore& save, int hero) {
    const UnlockRule& rule = unlock_rule(hero);
    // A gem hero goes by the purchase flag, not the balance: 40 gems do not open hero 7 until he
    // is bought, and spending gems later does not close him.
    return rule.kind == gems ? save.get(keys::hero_bought(hero)) : amount_held(save, rule) >= rule.goal;
}

void HERO_BUY_EQUIP::describe(Schema<HERO_BUY_EQUIP>& schema) {
    schema.field("buybtn", &HERO_BUY_EQUIP::buybtn);
    schema.field("boughtbtn", &HERO_BUY_EQUIP::boughtbtn);
    schema.field("labels", &HERO_BUY_EQUIP::labels);
    schema.fields("hero{}_txt", &HERO_BUY_EQUIP::labels, 0);
    schema.field("b", &HERO_BUY_EQUIP::b);
    schema.field("succes", &HERO_BUY_EQUIP::succes);
    schema.field("failed", &HERO_BUY_EQUIP::failed);
    schema.field("refusal", &HERO_BUY_EQUIP::refusal);
    schema.operation("Onstart", &HERO_BUY_EQUIP::Onstart);
    schema.operation("howmuch", &HERO_BUY_EQUIP::howmuch);
    schema.operation("HEROBUY", &HERO_BUY_EQUIP::HEROBUY);
    schema.operation("HEROSLCT", &HERO_BUY_EQUIP::HEROSLCT);
}

void HERO_BUY_EQUIP::Onstart() {
    for (int hero = 1; hero < hero_count; ++hero) {
        if (!hero_unlocked(save(), hero)) continue;
        // The button lists begin with hero 1, so hero 5 uses entry 4.
        entry(buybtn, hero - 1).deactivate();
        entry(boughtbtn, hero - 1).activate();
    }
    const int selected = save().get(keys::hero);
    if (!is_hero(selected)) return;
    for (int hero = 0; hero < hero_count; ++hero) label_choice(labels[hero], hero == selected);
}

void HERO_BUY_EQUIP::HEROBUY(int hero) {
    // howmuch has to set b before this call. A negative price is refused, because adding -b would
    // then pay out gems.
    if (b < 0 || save().get(keys::gem) < b) {
        refusal.activate();
        play(failed);
        return;
    }
    save().set(keys::hero_bought(hero), true);
    save().add(keys::gem, -b);
    Onstart();
    play(succes);
    if (auto* tracker = scene().find<Quest_track>()) tracker->OnstartQuestGeneral();
}

void HERO_BUY_EQUIP::HEROSLCT(int hero) {
    save().set(keys::hero, hero);
    Onstart();
}

void HERO_SELECT::describe(Schema<HERO_SELECT>& schema) {
    schema.field("Activepanel", &HERO_SELECT::Activepanel);
    schema.fields("ch{}", &HERO_SELECT::pages, 1);
    schema.field("left", &HERO_SELECT::left);
    schema.field("right", &HERO_SELECT::right);
    schema.operation("R_PANEL", &HERO_SELECT::R_PANEL);
    schema.operation("L_PANEL", &HERO_SELECT::L_PANEL);
    schema.operation("CHRESET", &HERO_SELECT::CHRESET);
    schema.operation("turn_to", &HERO_SELECT::turn_to);
    for (int page = 0; page < hero_count; ++page) {
        // These operations only show a page, so CHRESET has to run first if the previous page is
        // to go.
        schema.operation(numbered("CH{}SLCT", page), [page](HERO_SELECT& self) { self.show(page); });
    }
}

void HERO_SELECT::update() {
    set_arrow_usable(left, Activepanel != 0);
    set_arrow_usable(right, Activepanel != hero_count - 1);
}

void HERO_SELECT::CHRESET() {
    for (const auto& page : pages) set_all_active(page, false);
}

void HERO_SELECT::turn_to(int page) {
    Activepanel = page;
    // A number that belongs to no hero leaves the visible page alone and is not used to index
    // pages.
    if (!is_hero(page)) return;
    CHRESET();
    show(page);
}

void HERO_SELECT::turn_by(int step) {
    turn_to(saturating_add(Activepanel, step));
}

void HERO_SELECT::show(int page) {
    set_all_active(pages[page], true);
}

void UnlockProgress::describe(Schema<UnlockProgress>& schema) {
    schema.field("hero", &UnlockProgress::hero);
    schema.field("bar", &UnlockProgress::bar);
    schema.field("label", &UnlockProgress::label);
    schema.field("while_locked", &UnlockProgress::while_locked);
    schema.field("while_lent", &UnlockProgress::while_lent);
}

void UnlockProgress::update() {
    if (!is_hero(hero)) return;
    const bool locked = !hero_unlocked(save(), hero);
    const bool selected = save().get(keys::hero) == hero;
    // A locked hero shows one of the two objects, depending on whether he is selected; an unlocked
    // one shows neither.
    while_locked.set_active(locked && !selected);
    while_lent.set_active(locked && selected);

    const UnlockRule& rule = unlock_rule(hero);
    // The amount is cut to the goal, so 63 quests of 50 read 50/50 and fill the bar to 1.
    const int held = std::clamp(amount_held(save(), rule), 0, rule.goal);
    if (bar) bar->value = float(held) / float(rule.goal);
    show_text(label, fmt::format("{}/{}", held, rule.goal));
}

}  // namespace razmgah
