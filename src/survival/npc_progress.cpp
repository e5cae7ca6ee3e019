/*
 * Turns the stored talk counts into a progress page in two passes: the first fills every person's
 * bar, counter and markers, the second grants the coins that are due. Which tiers have been paid
 * is kept in the save, so opening the page again grants nothing twice. The tables below tie each
 * person's position to its field names and its save keys.
 */
#include "survival/npc_progress.hpp"

#include <string>

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/currency.hpp"
#include "shell/keys/progress.hpp"
#include "survival/npc_signs.hpp"

namespace razmgah {
namespace {

// Each person's name in the page's fields and in its save keys.
struct PersonNames {
    std::string_view field;  // as in "dodukbar" and "doduk_rew1"
    std::string_view npc;
};
// The position here is the index into `persons`, so the order must agree with the one that the
// class gives.
constexpr PersonNames person_names[newmode_npc_mng::people] = {
    {"doduk", keys::musician_npc},
    {"ahangar", keys::blacksmith_npc},
    {"assassin", keys::assassin_npc},
    {"poetry", keys::poet_npc},
};

// The markers show at more than 1, 4, 9, 14 and 19 talks.
constexpr int marker_talks[newmode_npc_mng::markers] = {1, 4, 9, 14, 19};

// The paid tiers: more than this many talks pays this grant once.
struct Tier {
    int talks;
    void (CoinManager::*grant)();
};
// A tier's position, counted from 1, becomes part of its paid key, so moving a row would match it
// with another tier's saved payment. The marker at more than 9 talks has no payment of its own.
constexpr Tier tiers[] = {
    {1, &CoinManager::ADDCoinchlng},
    {4, &CoinManager::ADDCoingift},
    {14, &CoinManager::ADDCoinnewmode},
    {19, &CoinManager::ADDCoinBigchlng},
};

}  // namespace

void newmode_npc_mng::describe(Schema<newmode_npc_mng>& schema) {
    for (std::size_t i = 0; i < people; ++i) {
        const std::string name(person_names[i].field);
        // The index is captured by value because the accessor outlives this loop.
        schema.field_at<Ref<Image>>(name + "bar", [i](newmode_npc_mng& self) { return &self.persons[i].bar; });
        schema.field_at<Ref<Text>>(name + "txt", [i](newmode_npc_mng& self) { return &self.persons[i].counter; });
        schema.field_at<Ref<SceneObject>>(name + "done", [i](newmode_npc_mng& self) { return &self.persons[i].done; });
        for (std::size_t m = 0; m < markers; ++m) {
            schema.field_at<Ref<SceneObject>>(name + "_rew" + std::to_string(m + 1),
                                              [i, m](newmode_npc_mng& self) { return &self.persons[i].rewards[m]; });
        }
    }
    schema.operation("OnStart", &newmode_npc_mng::OnStart);
}

void newmode_npc_mng::OnStart() {
    for (std::size_t i = 0; i < people; ++i) {
        Person& person = persons[i];
        const int talks = save().get(keys::npc_talks(person_names[i].npc));
        // The casts keep the fraction: 5 talks of 20 fill a quarter, where integer division would
        // give 0 for every count below 20.
        if (auto* bar = person.bar.get()) bar->set_fill_amount(float(talks) / float(most_npc_talks));
        if (auto* counter = person.counter.get()) counter->set_number(talks);
        if (talks > most_npc_talks - 1) person.done.activate();
        // Stops at the first marker not yet reached, which works because the thresholds ascend.
        // With 10 talks the first three markers show.
        for (std::size_t m = 0; m < markers && talks > marker_talks[m]; ++m) person.rewards[m].activate();
    }
    for (std::size_t i = 0; i < people; ++i) {
        const int talks = save().get(keys::npc_talks(person_names[i].npc));
        int number = 0;
        for (const Tier& tier : tiers) {
            // The number advances before any tier is skipped, so each tier keeps its own key. At
            // 15 talks the first three tiers are due, and those already marked "t" are passed
            // over.
            const TextKey paid = keys::npc_reward_paid(person_names[i].npc, ++number);
            if (talks <= tier.talks || save().get(paid) == "t") continue;
            auto* coins = scene().find<CoinManager>();
            if (!coins) continue;
            (coins->*tier.grant)();
            save().set(paid, "t");
        }
    }
}

}  // namespace razmgah
