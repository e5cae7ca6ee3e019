/*
 * Registers the components and tables of quests and challenges under the names by which content
 * refers to them, so changing one of these strings also means changing the content that uses it.
 */
#include "quests/components.hpp"

#include "platform/scene/registry.hpp"
#include "quests/challenge.hpp"
#include "quests/challenge_panel.hpp"
#include "quests/quest_board.hpp"
#include "quests/quest_list.hpp"
#include "quests/quest_track.hpp"

namespace razmgah {

void register_quests(Registry& registry) {
    registry.add<Quest_track>("Quest_track");
    registry.add<Quest_done>("Quest_done");
    registry.add<CounterBar>("CounterBar");
    registry.add<Challengeshower>("Challengeshower");
    registry.add<Challenge>("Challenge");
    registry.add<DAILY_CH>("DAILY_CH");
    registry.add<ChallengeProgress>("ChallengeProgress");

    // One equal row for each slot; the reward shown is the constant that Challenge pays.
    registry.add_table("challenge_slots", [] {
        return std::vector<TableRow>(challenge_slots, TableRow{{"reward", std::to_string(challenge_reward)}});
    });
    registry.add_table("general_quests", [] { return board_rows(general_quests()); });
    registry.add_table("kill_quests", [] { return board_rows(kill_quests()); });
    registry.add_table("hero_quests", [] { return board_rows(hero_quests()); });
}

}  // namespace razmgah
