// The 62 goals from which the daily challenges are drawn.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah {

class SaveStore;

inline constexpr int challenge_slots = 3;
inline constexpr int challenge_goal_count = 62;
inline constexpr int challenge_reward = 50;  // coins

struct ChallengeGoal {
    IntKey counter;
    int target = 1;  // how far the counter must rise
    std::string text;
    std::string_view picture;
    std::string_view first_slot_text;  // if any: shown instead when freshly drawn into the first slot

    // How far the counter stands above a slot's baseline, from 0 up to the target.
    int progress(const SaveStore& save, int slot) const;
};

// None for an id outside the table.
const ChallengeGoal* challenge_goal(int id);

}  // namespace razmgah
