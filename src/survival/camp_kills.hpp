// The kill challenges of the hunter's and the magic building's upgrades, counted by the kills of the survival run.
#pragma once

#include <string_view>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Enemy;

// What a kill challenge asks for.
enum class KillChallenge {
    shield_bearers,
    exploding,
    gunners,
    archers_or_gunners,
    big,
    wizards,
    wizards_or_archers,
    not_shooting,
    any
};

// Whether a kill of that kind (its kill counter's name) by that enemy is one that the challenge names.
bool fits(KillChallenge challenge, const Enemy& enemy, std::string_view kind);

// On an enemy of the survival run, whose death is wired to `Count`: raises each building's challenge counter while
// that challenge has been shown ("a") and the kill is of the kind that it names.
class CampChallengeKill final : public Component {
public:
    static void describe(Schema<CampChallengeKill>& schema);

    void Count();
};

}  // namespace razmgah
