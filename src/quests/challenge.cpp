/*
 * Checks the drawn goals against their counters in the save and pays coins for those that are met.
 * Each slot goes from drawn to started, with a baseline, and then to done; DAILY_CH resets both
 * flags when it draws again.
 */
#include "quests/challenge.hpp"

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "quests/challenge_goals.hpp"
#include "shell/currency.hpp"
#include "shell/game_over.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/quests.hpp"

namespace razmgah {
namespace {

constexpr int medium_reward = 100;

}  // namespace

void Challenge::describe(Schema<Challenge>& schema) {
    schema.operation("CHALLENGECOUNT", &Challenge::CHALLENGECOUNT);
    schema.operation("Coinsmall", &Challenge::Coinsmall);
    schema.operation("Coinmed", &Challenge::Coinmed);
}

void Challenge::CHALLENGECOUNT() {
    for (int slot = 0; slot < challenge_slots; ++slot) count(slot);
}

void Challenge::count(int slot) {
    const ChallengeGoal* goal = challenge_goal(save().get(keys::challenge_goal(slot)));
    if (!goal || save().get(keys::challenge_done(slot))) return;
    // The baseline keeps earlier kills from counting. If the counter stands at 12 here and the
    // target is 5, the slot is paid at 17.
    if (!save().get(keys::challenge_started(slot))) {
        save().set(keys::challenge_baseline(slot), save().get(goal->counter));
        save().set(keys::challenge_started(slot), true);
    }
    if (goal->progress(save(), slot) < goal->target) return;
    // Once this is set, later calls return early, so a goal pays only once.
    save().set(keys::challenge_done(slot), true);
    Coinsmall();
}

void Challenge::Coinsmall() {
    pay(challenge_reward);
}

void Challenge::Coinmed() {
    pay(medium_reward);
}

void Challenge::pay(int coins) {
    save().add(keys::coin, coins);
    if (auto* manager = scene().find<gamemanager>()) manager->NOTIFI();
    show_coin_pop_up(scene());
}

}  // namespace razmgah
