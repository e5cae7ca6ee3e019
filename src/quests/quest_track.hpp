// Marks the one-time quests done.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

struct Quest;

// Each pass tests a whole list against the save, so one that is missed is made good by the next.
// It survives scene loads.
class Quest_track : public Component {
public:
    static void describe(Schema<Quest_track>& schema);

    void start() override;

    // Worlds, heroes, orbs and the player's level.
    void OnstartQuestGeneral();
    void OnstartQuestKill();
    // Each hero against each guardian.
    void OnstartQuestCH();

private:
    void check(const std::vector<Quest>& quests);
    // Counts one completed quest and announces it. Not for scenes: the count must match the done flags.
    void Show_Notify();
};

}  // namespace razmgah
