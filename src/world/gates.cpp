/*
 * Sells the way into further worlds for keys and shows the counts behind them. One table of gates
 * drives it all: each entry gives a buy operation its name, its price and the flag it sets, and
 * its position picks the lock on the map. A purchase goes from key_manager into the save, and the
 * panel, map and quests are then refreshed from there. The score page only reads the save.
 */
#include "world/gates.hpp"

#include <algorithm>

#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "quests/quest_track.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {

struct Gate {
    std::string_view world;
    std::string_view operation;
    FlagKey open;
    std::vector<int> price;  // one key of each of these worlds
};

namespace {

// In the order of the map's locks.
const Gate gates[] = {
    {"w2", "W2buy", keys::world_open(2), {1}},
    {"w3", "W3buy", keys::world_open(3), {1, 2}},
    {"w4", "W4buy", keys::world_open(4), {2, 3}},
    {"w5", "W5buy", keys::world_open(5), {4}},
    {"wend", "WEndbuy", keys::end_world_open, {1, 2, 3, 4, 5}},
    {"w6", "W6buy", keys::world_open(6), {5, 4}},
};

// Pairs counters and texts by position, so the order of each list below must match the order of
// the texts in the content.
void show_counts(const SaveStore& save, std::span<const Ref<Text>> texts, std::initializer_list<IntKey> counters) {
    for (int i = 0; const IntKey& counter : counters) {
        show_number(entry(texts, i++), save.get(counter));
    }
}

}  // namespace

void key_manager::describe(Schema<key_manager>& schema) {
    schema.field("PANEL", &key_manager::PANEL);
    schema.fields("key{}txt", &key_manager::key_counts, 1);
    schema.field("buy", &key_manager::buy);
    schema.field("bought", &key_manager::bought);
    schema.field("error", &key_manager::error);
    schema.operation("allstart", &key_manager::allstart);
    // Each operation keeps a reference to its gate, which stays valid because the table is static.
    for (const Gate& gate : gates) schema.operation(gate.operation, [&gate](key_manager& self) { self.open(gate); });
}

void key_manager::allstart() {
    const auto held = keys::world_keys;
    show_counts(save(), key_counts, {held(1), held(2), held(3), held(4), held(5)});
    const auto* gate = std::ranges::find(gates, PANEL, &Gate::world);
    // A PANEL that names no gate still gets its key counts, but its buttons are left alone.
    if (gate == std::end(gates) || !save().get(gate->open)) return;
    buy.deactivate();
    bought.activate();
}

void key_manager::open(const Gate& gate) {
    // The whole price is checked before any key is spent: for w3, a key of world 1 without one of
    // world 2 shows the error and costs nothing. A world may stand only once in a price, because
    // this asks for just one key of each.
    if (std::ranges::any_of(gate.price, [this](int world) { return save().get(keys::world_keys(world)) <= 0; })) {
        error.activate();
        return;
    }
    for (const int world : gate.price) save().add(keys::world_keys(world), -1);
    // Must come before the calls below, since allstart and Starter read this flag.
    save().set(gate.open, true);
    allstart();
    if (auto* map = scene().find<world_manager>()) map->Starter();
    if (auto* quests = scene().find<Quest_track>()) quests->OnstartQuestGeneral();
}

void world_manager::describe(Schema<world_manager>& schema) {
    schema.field("worldlock", &world_manager::worldlock);
    schema.operation("Starter", &world_manager::Starter);
}

void world_manager::Starter() {
    for (int i = 0; i < std::ssize(gates); ++i) {
        // The lock at index 4 belongs to wend and the one at 5 to w6, as in the table.
        if (save().get(gates[i].open)) entry(worldlock, i).deactivate();
    }
}

void world_score::describe(Schema<world_score>& schema) {
    schema.field("kill", &world_score::kill);
    schema.field("guardian", &world_score::guardian);
    schema.field("secret1", &world_score::secret1);
    schema.field("secret2", &world_score::secret2);
}

void world_score::start() {
    const auto kills = keys::world_kills;
    const auto guardians = keys::world_guardian_kills;
    // The final evil's kills come sixth and world 6 seventh; the guardians have no such entry, so
    // there world 6 is sixth.
    show_counts(save(), kill, {kills(1), kills(2), kills(3), kills(4), kills(5), keys::final_evil_kills, kills(6)});
    show_counts(save(), guardian, {guardians(1), guardians(2), guardians(3), guardians(4), guardians(5), guardians(6)});
    // Some counters fill two places, which then show the same number: dummies_broken stands second
    // and fourth.
    show_counts(save(), secret1,
                {keys::pumpkins_broken, keys::dummies_broken, keys::scarecrows_broken, keys::dummies_broken,
                 keys::snowballs_broken, keys::pumpkins_broken});
    show_counts(save(), secret2, {keys::scarecrows_broken, keys::jars_broken, keys::pumpkins_broken});
}

}  // namespace razmgah
