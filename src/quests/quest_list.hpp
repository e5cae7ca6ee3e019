// The 224 one-time quests: what completes each, and how the board shows it.
#pragma once

#include <variant>
#include <vector>

#include "platform/store/key.hpp"

namespace razmgah {

class SaveStore;

struct Quest {
    // Met once this flag is set, or this counter has reached the target.
    std::variant<FlagKey, IntKey> input;
    int target = 1;
    std::string text;
    std::string picture;
    std::string inset;  // a second, smaller picture, if any
    FlagKey done{};

    bool met(const SaveStore& save) const;
};

// A quest's place in its list is its number in the save: add new ones at the end.
const std::vector<Quest>& general_quests();
const std::vector<Quest>& kill_quests();
const std::vector<Quest>& hero_quests();

}  // namespace razmgah
