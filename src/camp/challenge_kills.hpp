// The kills that the hunter's and the magic building's challenges ask for. A scene where they count holds one
// camp_challenge_counter; every enemy's death there is offered to it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace razmgah {

class Enemy;
class SaveStore;
class Scene;

// What a challenge needs to know of a death.
struct ChallengeKill {
    std::string_view kind;  // the name of the enemy's kill counter
    bool shield = false;    // it carried a shield
    bool exploding = false;
    bool big = false;
};

ChallengeKill challenge_kill_of(const Enemy& enemy);

// Raises the counter of every challenge that has been shown and that the death fits. Some challenges count only in
// the forest, the scene of the survival run.
void count_challenge_kill(SaveStore& save, const ChallengeKill& kill, bool in_forest);

class camp_challenge_counter final : public Component {
public:
    static void describe(Schema<camp_challenge_counter>& schema);

    std::string forest = "f";  // "t" where the forest's challenges count
};

// An enemy's death, offered to the scene's counter; a scene without one counts nothing.
void count_challenge_kill(const Scene& scene, const Enemy& enemy);

}  // namespace razmgah
