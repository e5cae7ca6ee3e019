/*
 * Shows which quests and challenges are done by reading the save and updating objects that the
 * scene already holds. Quest_done first has the tracker bring the general quests' flags up to
 * date, then switches on a mark for each flag that is set. CounterBar reads its counter once, at
 * start, while Challengeshower reads the save again on each update. board_rows works from the
 * quests alone and turns them into strings for a table.
 */
#include "quests/quest_board.hpp"

#include <fmt/core.h>

#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "quests/quest_list.hpp"
#include "quests/quest_track.hpp"
#include "shell/keys/quests.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// Marks pair with quests by position, and the shorter list sets the limit. An empty reference is
// skipped.
void mark_done(const std::vector<Quest>& quests, const std::vector<Ref<Image>>& marks, const SaveStore& save) {
    for (std::size_t number = 0; number < std::min(quests.size(), marks.size()); ++number) {
        if (marks[number] && save.get(quests[number].done)) marks[number]->set_enabled(true);
    }
}

}  // namespace

void Quest_done::describe(Schema<Quest_done>& schema) {
    schema.field("GNRL", &Quest_done::GNRL);
    schema.field("KILL", &Quest_done::KILL);
    schema.field("CHAR", &Quest_done::CHAR);
    schema.operation("OnStart", &Quest_done::OnStart);
}

void Quest_done::start() {
    // Gaining a level or an orb runs no pass of its own.
    if (auto* quests = scene().find<Quest_track>()) quests->OnstartQuestGeneral();
    // Comes after the pass, so that flags it has just set show at once.
    OnStart();
}

void Quest_done::OnStart() {
    mark_done(general_quests(), GNRL, save());
    mark_done(kill_quests(), KILL, save());
    mark_done(hero_quests(), CHAR, save());
}

std::vector<TableRow> board_rows(const std::vector<Quest>& quests) {
    std::vector<TableRow> rows;
    rows.reserve(quests.size());
    for (const Quest& quest : quests) {
        // The counter field carries the key's name, whichever of the two key types the quest
        // holds.
        rows.push_back({
            {"text", quest.text},
            {"picture", quest.picture},
            {"inset", quest.inset},
            {"has_inset", fmt::format("{}", !quest.inset.empty())},
            {"counter", std::visit([](const auto& key) { return std::string(key.name()); }, quest.input)},
            {"target", std::to_string(quest.target)},
            {"has_bar", fmt::format("{}", quest.target > 1)},
        });
    }
    return rows;
}

void CounterBar::describe(Schema<CounterBar>& schema) {
    schema.field("counter", &CounterBar::counter);
    schema.field("target", &CounterBar::target);
}

void CounterBar::start() {
    fill_progress_bar(object(), save().get(IntKey(counter)), target);
}

void Challengeshower::describe(Schema<Challengeshower>& schema) {
    schema.field("ticks", &Challengeshower::ticks);
    schema.fields("tik{}", &Challengeshower::ticks, 1);
}

void Challengeshower::update() {
    // Challenges count from 1, so ticks[0] shows challenge 1 and ticks[26] challenge 27.
    for (int number = 1; const auto& tick : ticks) {
        if (save().get(keys::listed_challenge(number++)) == keys::listed_challenge_done) tick.activate();
    }
}

}  // namespace razmgah
