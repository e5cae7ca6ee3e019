/*
 * Turns an enemy's death into progress on the hunter's and the magic building's challenges. A
 * death is first boiled down to a ChallengeKill, which is then held against one table per
 * building, where the row gives the level and says what the kill must be. Progress lives in the
 * save, so nothing is kept here between deaths. The scene's camp_challenge_counter supplies both
 * the save and the word on whether this is the forest.
 */
#include "camp/challenge_kills.hpp"

#include <algorithm>

#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/camp.hpp"

namespace razmgah {
namespace {

enum class Wanted { shield, exploding, big, gunner, archer_or_gunner, wizard, wizard_or_archer, not_ranged, any };

struct Challenge {
    Wanted wanted;
    bool forest_only;
};

// Levels 1 to 7 of each building, as their texts ask.
constexpr std::array<Challenge, 7> hunter_challenges{{
    {Wanted::shield, false},
    {Wanted::exploding, false},
    {Wanted::gunner, true},
    {Wanted::archer_or_gunner, true},
    {Wanted::big, false},
    {Wanted::not_ranged, false},
    {Wanted::any, false},
}};
constexpr std::array<Challenge, 7> magic_challenges{{
    {Wanted::big, false},
    {Wanted::exploding, false},
    {Wanted::wizard, false},
    {Wanted::wizard_or_archer, true},
    {Wanted::any, false},
    {Wanted::not_ranged, false},
    {Wanted::any, false},
}};

constexpr std::array<std::string_view, 3> archers{"arrowman", "arrowman_sld", "arrowmansnow"};
constexpr std::array<std::string_view, 4> wizards{"magic", "magicman_sld", "magicguy", "magicmb"};
constexpr std::string_view gunner = "gunner";

bool among(std::span<const std::string_view> kinds, std::string_view kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// A kind is matched by its whole name, so an unlisted or empty one is neither archer, wizard nor
// gunner and fits not_ranged.
bool fits(Wanted wanted, const ChallengeKill& kill) {
    const bool archer = among(archers, kill.kind), wizard = among(wizards, kill.kind), gun = kill.kind == gunner;
    switch (wanted) {
        case Wanted::shield: return kill.shield;
        case Wanted::exploding: return kill.exploding;
        case Wanted::big: return kill.big;
        case Wanted::gunner: return gun;
        case Wanted::archer_or_gunner: return archer || gun;
        case Wanted::wizard: return wizard;
        case Wanted::wizard_or_archer: return wizard || archer;
        case Wanted::not_ranged: return !archer && !wizard && !gun;
        case Wanted::any: return true;
    }
    return false;
}

// Tests all the rows rather than stopping at the first, so one death can raise several counters.
// With every level shown, a plain gunner (no shield, not exploding, not big) killed outside the
// forest raises hunter level 7 and magic levels 5 and 7; in the forest, hunter levels 3 and 4 as
// well.
template <class Shown, class Kills>
void count(SaveStore& save, std::span<const Challenge> challenges, Shown shown, Kills kills, const ChallengeKill& kill,
           bool in_forest) {
    for (int level = 1; level <= int(challenges.size()); ++level) {
        const Challenge& challenge = challenges[std::size_t(level - 1)];
        // A challenge counts from the moment it is first shown.
        if (save.get(shown(level)) != "a" || (challenge.forest_only && !in_forest)) continue;
        if (fits(challenge.wanted, kill)) save.add(kills(level));
    }
}

}  // namespace

ChallengeKill challenge_kill_of(const Enemy& enemy) {
    ChallengeKill kill{.shield = enemy.shield == "t", .big = enemy.ENBIG == "t"};
    // The two classes hold the name in different fields. An enemy of neither class keeps an empty
    // kind and exploding false. The kind is a view, so use the result while the enemy's text still
    // exists.
    if (const auto* melee = dynamic_cast<const EnemyBase*>(&enemy)) {
        kill.kind = melee->entype;
        kill.exploding = melee->Bomber == "t";
    } else if (const auto* ranged = dynamic_cast<const ENEMYARROWMAN*>(&enemy)) {
        kill.kind = ranged->type;
    }
    return kill;
}

void count_challenge_kill(SaveStore& save, const ChallengeKill& kill, bool in_forest) {
    count(save, hunter_challenges, keys::hunter_challenge_shown, keys::hunter_challenge_kills, kill, in_forest);
    count(save, magic_challenges, keys::magic_challenge_shown, keys::magic_challenge_kills, kill, in_forest);
}

void camp_challenge_counter::describe(Schema<camp_challenge_counter>& schema) {
    schema.field("forest", &camp_challenge_counter::forest);
}

void count_challenge_kill(const Scene& scene, const Enemy& enemy) {
    const auto* counter = scene.find<camp_challenge_counter>();
    if (!counter) return;
    count_challenge_kill(counter->save(), challenge_kill_of(enemy), counter->forest == "t");
}

}  // namespace razmgah
