/*
 * Turns one death in the survival run into progress on two sets of building challenges. `Count`
 * finds the enemy component on its own object, takes the kind name from it and walks the seven
 * levels, asking `fits` about each challenge that the save marks as shown. Both the shown marks
 * and the counters live in the save store, so the component keeps no state and one kill can raise
 * several counters.
 */
#include "survival/camp_kills.hpp"

#include <algorithm>

#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/camp.hpp"

namespace razmgah {
namespace {

constexpr std::string_view gunners[] = {"gunner"};
constexpr std::string_view archers[] = {"arrowman", "arrowman_sld", "arrowmansnow"};
constexpr std::string_view wizards[] = {"magic", "magicman_sld", "magicguy", "magicmb"};

// Taking the array by reference lets the compiler deduce its length. The match is exact, so a kind
// that is spelled differently belongs to no list.
template <std::size_t count>
bool among(std::string_view kind, const std::string_view (&kinds)[count]) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// An enemy that is not an `EnemyBase` gives a null cast and therefore counts as not exploding.
bool explodes(const Enemy& enemy) {
    const auto* melee = dynamic_cast<const EnemyBase*>(&enemy);
    return melee && melee->Bomber == "t";
}

// The challenges of building levels 1 to 7.
constexpr KillChallenge hunter_challenges[] = {
    KillChallenge::shield_bearers,
    KillChallenge::exploding,
    KillChallenge::gunners,
    KillChallenge::archers_or_gunners,
    KillChallenge::big,
    KillChallenge::not_shooting,
    KillChallenge::any,
};
// Indexed by level minus one, as above: level 4 reads index 3, wizards or archers.
constexpr KillChallenge magic_challenges[] = {
    KillChallenge::big, KillChallenge::exploding,    KillChallenge::wizards, KillChallenge::wizards_or_archers,
    KillChallenge::any, KillChallenge::not_shooting, KillChallenge::any,
};

}  // namespace

bool fits(KillChallenge challenge, const Enemy& enemy, std::string_view kind) {
    switch (challenge) {
        case KillChallenge::shield_bearers: return enemy.shield == "t";
        case KillChallenge::exploding: return explodes(enemy);
        case KillChallenge::gunners: return among(kind, gunners);
        case KillChallenge::archers_or_gunners: return among(kind, archers) || among(kind, gunners);
        case KillChallenge::big: return enemy.ENBIG == "t";
        case KillChallenge::wizards: return among(kind, wizards);
        case KillChallenge::wizards_or_archers: return among(kind, wizards) || among(kind, archers);
        case KillChallenge::not_shooting:
            // Defined by exclusion, so an empty kind or one that is in none of the lists passes.
            return !among(kind, gunners) && !among(kind, archers) && !among(kind, wizards);
        case KillChallenge::any: return true;
    }
    return false;
}

void CampChallengeKill::describe(Schema<CampChallengeKill>& schema) {
    schema.operation("Count", &CampChallengeKill::Count);
}

void CampChallengeKill::Count() {
    const Enemy* enemy = object().get<EnemyBase>();
    std::string_view kind;
    if (enemy) {
        // The pointer came from an `EnemyBase` lookup just above, so the downcast holds.
        kind = static_cast<const EnemyBase*>(enemy)->entype;
    } else if (const auto* ranged = object().get<ENEMYARROWMAN>()) {
        enemy = ranged;
        kind = ranged->type;
    }
    if (!enemy) return;
    for (int level = 1; level <= 7; ++level) {
        const auto index = std::size_t(level - 1);
        // The two buildings are tested independently: a "gunner" kill with the hunter's level 3
        // and the magic building's level 5 both shown raises both counters.
        if (save().get(keys::hunter_challenge_shown(level)) == "a" && fits(hunter_challenges[index], *enemy, kind))
            save().add(keys::hunter_challenge_kills(level));
        if (save().get(keys::magic_challenge_shown(level)) == "a" && fits(magic_challenges[index], *enemy, kind))
            save().add(keys::magic_challenge_kills(level));
    }
}

}  // namespace razmgah
