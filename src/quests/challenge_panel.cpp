/*
 * Draws the daily challenges when the wait has run out, and shows them with their marks, countdown
 * and progress. DAILY_CH writes the goal ids to the save and clears the slots' flags; Challenge
 * then sets those flags as the player fights. The display classes read them back from the save, so
 * the two sides need no link to each other.
 */
#include "quests/challenge_panel.hpp"

#include <span>

#include "platform/clock/random.hpp"
#include "platform/drawing/art.hpp"
#include "platform/engine.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/quests.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

DAILY_CH::DAILY_CH() : ClaimClock(keys::last_challenge_reset, one_day) {}

void DAILY_CH::describe(Schema<DAILY_CH>& schema) {
    describe_clock(schema);
    schema.fields("text{}", &DAILY_CH::texts, 1);
    schema.fields("done{}", &DAILY_CH::marks, 1);
    schema.lettered_fields(&DAILY_CH::goals, 'a');
    schema.field("textwait", &DAILY_CH::textwait);
    schema.operation("OnStart", &DAILY_CH::OnStart);
    schema.operation("OnStart1", &DAILY_CH::OnStart1);
    schema.operation("OnStart2", &DAILY_CH::OnStart2);
    schema.operation("NormalTime", &DAILY_CH::NormalTime);
}

void DAILY_CH::start() {
    // Must come before the first update: with the moment still at 0 the wait would seem over, and
    // the saved goals would be replaced.
    load_last_claim();
    for (std::size_t slot = 0; slot < goals.size(); ++slot) {
        goals[slot] = save().get(keys::challenge_goal(int(slot)));
        show_slot(slot, false);
    }
}

void DAILY_CH::update() {
    if (wait_is_over()) {
        // The flags are cleared before the draw, because show_slot reads the done flag for the
        // mark. Clearing the started flag makes Challenge take a new baseline for the new goal.
        for (int slot = 0; slot < challenge_slots; ++slot) {
            save().set(keys::challenge_done(slot), false);
            save().set(keys::challenge_started(slot), false);
        }
        restart_wait();
        OnStart();
    }
    show_text(textwait, countdown(" ثانیه تا چالش های روزانه بعدی"));
}

// Slots before first_slot keep their goals. Each new goal is drawn again until it differs from
// those in the slots before it, so drawing from the first slot on gives three different goals.
void DAILY_CH::draw_from(std::size_t first_slot) {
    for (std::size_t slot = first_slot; slot < goals.size(); ++slot) {
        const auto earlier = std::span(goals).first(slot);
        do {
            goals[slot] = random().range(0, challenge_goal_count);
        } while (std::ranges::find(earlier, goals[slot]) != earlier.end());
        save().set(keys::challenge_goal(int(slot)), goals[slot]);
        show_slot(slot, true);
    }
}

void DAILY_CH::show_slot(std::size_t slot, bool freshly_drawn) {
    if (auto* mark = marks[slot].component<Image>()) {
        mark->set_enabled(save().get(keys::challenge_done(int(slot))));
    }
    const ChallengeGoal* goal = challenge_goal(goals[slot]);
    // An id outside the table leaves the text as it was.
    if (!goal || !texts[slot]) return;
    // After a restart start passes false, so the same goal then appears with its ordinary text.
    const bool reworded = freshly_drawn && slot == 0 && !goal->first_slot_text.empty();
    texts[slot]->set_text(reworded ? goal->first_slot_text : goal->text);
}

void ChallengeProgress::describe(Schema<ChallengeProgress>& schema) {
    schema.field("slot", &ChallengeProgress::slot);
    schema.field("picture", &ChallengeProgress::picture);
    schema.field("bar", &ChallengeProgress::bar);
}

// Reads the save anew each time, so a fresh draw or a new kill shows without any notice. Without a
// valid goal the bar is hidden and the picture left alone. A done slot is drawn full without
// looking at its counter.
void ChallengeProgress::late_update() {
    const ChallengeGoal* goal = challenge_goal(save().get(keys::challenge_goal(slot)));
    bar.set_active(goal != nullptr);
    if (!goal) return;
    if (picture) picture->sprite = engine().art().find(goal->picture);
    const bool done = save().get(keys::challenge_done(slot));
    if (bar) fill_progress_bar(*bar, done ? goal->target : goal->progress(save(), slot), goal->target);
}

}  // namespace razmgah
