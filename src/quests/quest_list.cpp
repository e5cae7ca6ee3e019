/*
 * Builds the three quest lists from small helpers and tests a quest against the save. The helpers
 * fill in the key to watch, the target, the text and the pictures but leave the done flag unset;
 * with_flags then gives each quest the flag for its position. The order in which quests are added
 * therefore decides which saved flag belongs to which quest. Each finished list is shared by
 * reference.
 */
#include "quests/quest_list.hpp"

#include <fmt/core.h>

#include "heroes/hero_profiles.hpp"
#include "platform/store/save_store.hpp"
#include "quests/quarry.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/quests.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

// One quest for each target, with the guardian picture of the next world: 5 goes with world 1 and
// 50 with world 4.
constexpr int guardian_targets[] = {5, 10, 25, 50};
constexpr int kill_targets[] = {25, 50, 100, 250, 500};
// Each kind takes five numbers in a row after the four guardian quests. The worm has index 1, so
// its target of 100 is quest 4 + 1 * 5 + 2 = 11. A kind or target inserted midway would shift the
// numbers behind it, and with them the saved flags.
constexpr Quarry hunted_kinds[] = {
    quarry::mushroom,
    quarry::worm,
    quarry::swamp_skeleton,
    quarry::goblin,
    quarry::bat,
    quarry::soldier,
    quarry::sorcerer,
    quarry::possessed,
    quarry::fire_bat,
    quarry::bomber,
    quarry::tomb,
    quarry::archer,
    quarry::burnt_skeleton,
    quarry::spearman,
    quarry::swordsman,
    quarry::magus,
    quarry::bowman,
    quarry::spear_skeleton,
    quarry::armoured_skeleton,
    quarry::snow_archer,
    quarry::samurai,
    quarry::jinn,
    quarry::gunner,
};

Quest open_world(int world) {
    return {keys::world_open(world), 1,
            fmt::format("دروازه‌ی سرزمین {} را باز کن", world_ordinal(world)),
            fmt::format("worlds/cards/w{}", world), "ui/icons/key"};
}

Quest buy_hero(int hero) {
    return {keys::hero_bought(hero), 1, fmt::format("{} را با الماس به یاری بخوان", hero_profiles[hero].name),
            hero_portrait(hero), "ui/icons/gem"};
}

// Kinds count from 1 and the array from 0: kind 3 reads orb_kinds[2], which asks for 20 orbs for
// hero 9.
Quest collect_orbs(int kind) {
    const OrbKind& orb = orb_kinds[kind - 1];
    return {keys::hero_orbs(kind), orb.needed, fmt::format("{} گوی {} جمع کن", orb.needed, orb.name),
            hero_portrait(orb.hero), orb_sprite(kind)};
}

Quest reach_level(int level) {
    return {keys::player_level, level, fmt::format("به سطح {} برس", level), "ui/icons/skill_point"};
}

// The position is the flag number: open_world(6) is number 16, and moving it up beside
// open_world(5) would shift the flags of twelve other quests.
std::vector<Quest> make_general_quests() {
    // clang-format off
    return {
        open_world(2), open_world(3), open_world(4), open_world(5),
        buy_hero(5), buy_hero(6), buy_hero(7), buy_hero(8),
        collect_orbs(3), collect_orbs(4),
        reach_level(10), reach_level(25), reach_level(50), reach_level(100), reach_level(150), reach_level(200),
        open_world(6), buy_hero(11), collect_orbs(5), collect_orbs(6), reach_level(300),
    };
    // clang-format on
}

std::vector<Quest> make_kill_quests() {
    std::vector<Quest> quests;
    for (int world = 1; const int target : guardian_targets) {
        quests.push_back({keys::guardian_kills, target, fmt::format("{} نگهبان را شکست بده", target),
                          std::string(guardian_picture(world++))});
    }
    for (const auto& [kind, name, picture] : hunted_kinds) {
        for (const int target : kill_targets) {
            quests.push_back(
                {keys::kind_kills(kind), target, fmt::format("{} {} را بکش", target, name), std::string(picture)});
        }
    }
    return quests;
}

// Each hero takes guarded_worlds + 1 numbers in a row, the last for the final evil, so a change to
// guarded_worlds would renumber the quests of each hero after the first.
std::vector<Quest> make_hero_quests() {
    std::vector<Quest> quests;
    for (int hero = 0; hero < hero_count; ++hero) {
        const std::string_view name = hero_profiles[hero].name;
        for (int world = 1; world <= guarded_worlds; ++world) {
            quests.push_back({keys::hero_guardian_kills(hero, world), 1,
                              fmt::format("با {}، نگهبان سرزمین {} را شکست بده", name, world_ordinal(world)),
                              hero_portrait(hero), std::string(guardian_picture(world))});
        }
        quests.push_back({keys::hero_final_evil_kills(hero), 1, fmt::format("با {}، اهریمن را نابود کن", name),
                          hero_portrait(hero), "enemies/wend/ahriman/head"});
    }
    return quests;
}

std::vector<Quest> with_flags(std::vector<Quest> quests, FlagKey (*flag)(int)) {
    for (int number = 0; Quest & quest : quests) quest.done = flag(number++);
    return quests;
}

}  // namespace

// A flag counts as 0 or 1, so one comparison serves both key types while flag quests keep a target
// of 1. A counter that jumps from 20 to 30 still meets a target of 25.
bool Quest::met(const SaveStore& save) const {
    return std::visit([&](const auto& key) { return int(save.get(key)) >= target; }, input);
}

// The local static is built on the first call and kept, so the returned reference stays valid
// between scenes.
const std::vector<Quest>& general_quests() {
    static const auto quests = with_flags(make_general_quests(), keys::general_quest_done);
    return quests;
}

const std::vector<Quest>& kill_quests() {
    static const auto quests = with_flags(make_kill_quests(), keys::kill_quest_done);
    return quests;
}

const std::vector<Quest>& hero_quests() {
    static const auto quests = with_flags(make_hero_quests(), keys::hero_quest_done);
    return quests;
}

}  // namespace razmgah
