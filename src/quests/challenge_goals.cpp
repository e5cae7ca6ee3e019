/*
 * Builds the table of challenge goals and measures a slot's progress toward one of them. A goal
 * names a counter in the save and how far it must rise; the slot's baseline says from where. Slots
 * store only an id, which is the goal's position in the table, so the order of the lists and loops
 * here is part of the save format.
 */
#include "quests/challenge_goals.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/store/save_store.hpp"
#include "quests/quarry.hpp"
#include "shell/keys/quests.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

// The challenges' wording is fixed, and spells three names with a space.
constexpr Quarry spelled(Quarry enemy, std::string_view name) {
    // The parameter is a copy, so the shared entry keeps its own spelling. Kind and picture stay
    // the same, and with them the counter.
    enemy.name = name;
    return enemy;
}

// Each kind yields four goals in a row, ids 0 to 43: the worm is at index 1, so killing 15 of them
// is 1 * 4 + 2 = 6.
constexpr Quarry common_kinds[] = {
    quarry::mushroom,
    quarry::worm,
    quarry::goblin,
    quarry::sorcerer,
    quarry::soldier,
    spelled(quarry::possessed, "تسخیر شده"),
    quarry::archer,
    spelled(quarry::spearman, "سرباز نیزه دار"),
    spelled(quarry::swordsman, "سرباز شمشیر زن"),
    quarry::bowman,
    quarry::magus,
};
constexpr Quarry desert_kinds[] = {quarry::samurai, quarry::gunner};
constexpr Quarry props[] = {quarry::pumpkin, quarry::scarecrow, quarry::dummy, quarry::jar};
constexpr int props_to_break = 5;

// Where first_slot_text is left out it is empty, and the panel then uses text in every slot.
struct MiniBoss {
    std::string_view kind, text, picture, first_slot_text;
};
constexpr MiniBoss mini_bosses[] = {
    {"wormboss", "مینی باس سرزمین اول را یکبار بکش", "enemies/w1/worm_king/head"},
    {"magicmb", "مینی باس جادوگر سرزمین دوم را یکبار بکش", "enemies/w2/witch/head",
     "مینی باس سرزمین دوم (جادوگر) را یکبار بکش"},
    {"bringer_kill", "مینی باس روح اسیر سرزمین سوم را یکبار بکش", "enemies/w3/wraith/head",
     "مینی باس (ارواح مرگ) را یکبار بکش"},
    {"knight", "مینی باس سرزمین چهارم را یکبار بکش", "enemies/w4/knight/head"},
    {"snowking", "مینی باس سرزمین پنجم را یکبار بکش", "enemies/w5/white_div/head"},
};

ChallengeGoal kill(const Quarry& enemy, int count) {
    return {keys::kind_kills(enemy.kind), count, fmt::format("{} دشمن {} را بکش", count, enemy.name), enemy.picture};
}

// A goal's place in this list is its id in the save.
std::vector<ChallengeGoal> make_goals() {
    // After the common kinds come the mini bosses at 44 to 48, the guardians at 49 to 53, the
    // props at 54 to 57 and the desert kinds at 58 to 61. Inserting a goal before the end would
    // give saved ids another meaning, and the total must match challenge_goal_count.
    std::vector<ChallengeGoal> goals;
    for (const Quarry& enemy : common_kinds) {
        for (const int count : {5, 10, 15, 20}) goals.push_back(kill(enemy, count));
    }
    for (const MiniBoss& boss : mini_bosses) {
        goals.push_back({keys::kind_kills(boss.kind), 1, std::string(boss.text), boss.picture, boss.first_slot_text});
    }
    for (int world = 1; world <= guarded_worlds; ++world) {
        goals.push_back({keys::world_guardian_kills(world), 1,
                         fmt::format("نگهبان سرزمین {} را بکش", world_ordinal(world)), guardian_picture(world)});
    }
    for (const Quarry& prop : props) {
        goals.push_back({keys::kind_kills(prop.kind), props_to_break,
                         fmt::format("تعداد {} {} از بین ببر", props_to_break, prop.name), prop.picture});
    }
    for (const Quarry& enemy : desert_kinds) {
        for (const int count : {5, 10}) goals.push_back(kill(enemy, count));
    }
    return goals;
}

}  // namespace

int ChallengeGoal::progress(const SaveStore& save, int slot) const {
    // Until the slot is started its baseline may still belong to the previous goal.
    if (!save.get(keys::challenge_started(slot))) return 0;
    // Subtracts in 64 bits, so that the difference cannot overflow. A counter below the baseline
    // gives 0; 43 over a baseline of 40 gives 3.
    const std::int64_t risen = std::int64_t(save.get(counter)) - save.get(keys::challenge_baseline(slot));
    return int(std::clamp<std::int64_t>(risen, 0, target));
}

const ChallengeGoal* challenge_goal(int id) {
    // Built on first use and never changed afterwards, so the returned pointers stay valid.
    static const auto goals = make_goals();
    return id >= 0 && id < std::ssize(goals) ? &goals[std::size_t(id)] : nullptr;
}

}  // namespace razmgah
