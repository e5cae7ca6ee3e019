/*
 * Compares the quest lists with the save and records the quests newly met. Each public pass hands
 * one list to check, which sets the done flag and then calls Show_Notify. Starting runs the
 * general pass alone; the kill and hero passes wait for a call.
 */
#include "quests/quest_track.hpp"

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "quests/quest_list.hpp"
#include "shell/game_over.hpp"
#include "shell/keys/quests.hpp"

namespace razmgah {

void Quest_track::describe(Schema<Quest_track>& schema) {
    schema.operation("OnstartQuestGeneral", &Quest_track::OnstartQuestGeneral);
    schema.operation("OnstartQuestKill", &Quest_track::OnstartQuestKill);
    schema.operation("OnstartQuestCH", &Quest_track::OnstartQuestCH);
}

void Quest_track::start() {
    OnstartQuestGeneral();
    object().survive_scene_loads();
}

void Quest_track::OnstartQuestGeneral() {
    check(general_quests());
}

void Quest_track::OnstartQuestKill() {
    check(kill_quests());
}

void Quest_track::OnstartQuestCH() {
    check(hero_quests());
}

void Quest_track::check(const std::vector<Quest>& quests) {
    for (const Quest& quest : quests) {
        // A counter can stay above its target, so the done flag is what keeps a quest from being
        // counted again on the next pass.
        if (!quest.met(save()) || save().get(quest.done)) continue;
        save().set(quest.done, true);
        Show_Notify();
    }
}

void Quest_track::Show_Notify() {
    save().add(keys::quests_done);
    // Without a gamemanager in the scene the quest is counted but not announced.
    if (auto* manager = scene().find<gamemanager>()) manager->NOTIFY_QUEST();
}

}  // namespace razmgah
