/*
 * Prepares the save when the component starts. Two latches kept in the save decide what is done:
 * one guards the full set of starting values, the other a single switch of the control type, so a
 * save that has passed the first can still receive the second. The starting values are written in
 * two groups, with the help page shown between them. The launch count goes up whatever the latches
 * say.
 */
#include "shell/first_run.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "quests/quest_track.hpp"
#include "shell/keys.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

// The first run's values after the chosen hero, in the order they are written; the help page comes up before them.
constexpr std::pair<IntKey, int> first_numbers[] = {
    {keys::discord_reward, keys::link_reward_open},
    {keys::telegram_reward, keys::link_reward_open},
    {keys::instagram_reward, keys::link_reward_open},
    {keys::banner, 0},
    {keys::title, keys::no_title},
    {keys::coin, 0},
    {keys::gem, 0},
    {keys::high_score, 0},
    {keys::kills, 0},
    {keys::soldier_kills, 0},
};

// The fighter's bases, from which its gear and skills count, and the classes of the weapons it starts with.
constexpr std::pair<FloatKey, float> fighter_bases[] = {
    {keys::fighter_health, 100},      {keys::fighter_skill_health, 100}, {keys::fighter_speed, 100},
    {keys::fighter_skill_speed, 100}, {keys::fighter_walk_speed, 50},
};
constexpr FlagKey first_weapon_classes[] = {keys::carries_sword, keys::carries_staff};

void write_defaults_up_to_the_hero(SaveStore& save) {
    save.set(keys::shield_damage, 30);
    save.set(keys::perk, keys::no_perk);
    save.set(keys::last_wheel_spin, keys::long_ago);
    save.set(keys::hero, keys::first_hero);
}

void write_other_defaults(SaveStore& save) {
    for (const auto& [key, value] : first_numbers) save.set(key, value);
    for (int world = 1; world <= 5; ++world) save.set(keys::world_kills(world), 0);
    save.set(keys::player_level, 1);
    for (int kind = 1; kind <= 4; ++kind) save.set(keys::hero_orbs(kind), 0);
    save.set(keys::user, keys::signed_out);
    // The value is the text "0", so the flag's name is wrapped in a TextKey, which writes it under
    // the same name that hero_bought uses.
    for (int hero = 5; hero <= 8; ++hero) save.set(TextKey(keys::hero_bought(hero).name()), keys::hero_not_bought);
    for (int slot = 1; slot <= 6; ++slot) save.set(keys::stone_slot(slot), keys::empty_stone_slot);
    for (const auto& [key, value] : fighter_bases) save.set(key, value);
    for (const FlagKey& key : first_weapon_classes) save.set(key, true);
}

}  // namespace

void firsttime::describe(Schema<firsttime>& schema) {
    schema.field("help", &firsttime::help);
    schema.field("IsFirst", &firsttime::IsFirst);
    schema.field("IsFirst2", &firsttime::IsFirst2);
}

void firsttime::start() {
    if (auto* quests = scene().find<Quest_track>()) quests->OnstartQuestCH();
    // Both latches are copied before either is written, so the tests below see them as they were
    // before this start.
    IsFirst = save().get(keys::first_run_done);
    IsFirst2 = save().get(keys::controls_reset_done);
    save().add(keys::launches);

    // The latch is set after the values are written. If it stayed at 0, the next start would put
    // coins, gems and the high score back to 0.
    if (IsFirst == 0) {
        write_defaults_up_to_the_hero(save());
        help.activate();
        write_other_defaults(save());
        save().set(keys::first_run_done, 1);
    }
    if (IsFirst2 != 0) {
        log_debug("welcome again!");
        return;
    }
    // Runs once for a save; after that the latch keeps later starts from overwriting the control
    // type.
    save().set(keys::control_type, keys::joystick_controls);
    save().set(keys::controls_reset_done, 1);
}

}  // namespace razmgah
