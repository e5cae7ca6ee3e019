// The reward calendar: thirty days, claimed one after another.
#pragma once

#include "quests/claim_clock.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"

namespace razmgah {

class AudioSource;
class Image;

struct CalendarDay {
    IntKey counter;
    int amount;
};

// clang-format off
inline constexpr CalendarDay calendar_days[] = {
    {keys::coin, 10},        {keys::coin, 15},        {keys::quest_chests, 1}, {keys::coin, 20},        {keys::coin, 25},
    {keys::gem, 2},          {keys::coin, 35},        {keys::coin, 40},        {keys::coin, 45},        {keys::coin, 50},
    {keys::quest_chests, 1}, {keys::coin, 55},        {keys::coin, 60},        {keys::gem, 2},          {keys::coin, 65},
    {keys::coin, 70},        {keys::coin, 75},        {keys::coin, 80},        {keys::quest_chests, 1}, {keys::coin, 85},
    {keys::coin, 90},        {keys::gem, 2},          {keys::coin, 95},        {keys::coin, 100},       {keys::coin, 105},
    {keys::coin, 110},       {keys::quest_chests, 1}, {keys::coin, 115},       {keys::coin, 120},       {keys::gem, 2},
};
// clang-format on

// Sits on the claim button. After the last day a claim only starts another wait.
class reward_daily : public ClaimButton {
public:
    reward_daily();
    static void describe(Schema<reward_daily>& schema);

    void start() override;
    void update() override { update_clock(); }

    void RewClick();
    // Reads how many days are claimed, and marks them.
    void Onstart();

    int a = 0;                                 // days claimed
    std::vector<Ref<Image>> donegreen;         // by day: shown once it is claimed
    std::vector<Ref<SceneObject>> next_marks;  // by day: shown while it is the next
    Ref<AudioSource> Gold;                     // the sound of a claim
};

}  // namespace razmgah
