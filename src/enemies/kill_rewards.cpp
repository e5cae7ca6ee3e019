/*
 * Turns a death into numbers in the save and into calls on whatever services the scene holds. The
 * two small templates carry most of it: one finds a service and calls an operation on it, the
 * other does so only if a magic stone's flag is set. Counters are written before the grants and
 * checks that may read them, so a caller should count first, pay next and call finish_kill() at
 * the end.
 */
#include "enemies/kill_rewards.hpp"

#include "enemies/enemy.hpp"
#include "enemies/kinds.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "progression/player_level.hpp"
#include "quests/challenge.hpp"
#include "quests/quest_track.hpp"
#include "shell/currency.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/stones.hpp"

namespace razmgah {

namespace {

constexpr std::size_t longest_counter_name = 40;

// The class to look for is deduced from the member pointer, so naming the operation is enough to
// pick the service.
template <class Service>
void call(const Scene& scene, void (Service::*operation)()) {
    if (auto* service = scene.find<Service>()) (service->*operation)();
}

template <class Service>
void call_with_stone(const FlagKey& stone, const Scene& scene, void (Service::*operation)()) {
    // The flag is read at each call, so a change to it takes effect from the next kill on.
    if (scene.engine().save().get(stone)) call(scene, operation);
}

}  // namespace

// Compares with the name of each world's own key, so the spelling is kept in one place: "w3_kill"
// gives 3, and a name that matches none gives 0.
int guarded_world(std::string_view world_key) {
    for (int world = 1; world <= CoinManager::keyed_worlds; ++world) {
        if (keys::world_kills(world).name() == world_key) return world;
    }
    return 0;
}

void count_kind_and_world(SaveStore& save, std::string_view kind, std::string_view world_key) {
    for (const std::string_view name : {kind, world_key}) {
        // Each name is judged by itself: an enemy without a kind still counts for its world. A
        // name of 40 characters is counted, one of 41 is not.
        if (!name.empty() && name.size() <= longest_counter_name) save.add(IntKey(name));
    }
}

void count_kill(SaveStore& save, std::string_view kind, std::string_view world_key) {
    count_kind_and_world(save, kind, world_key);
    save.add(keys::run_points);
    save.set(keys::points_pulse, 1);
    save.add(keys::run_kills);
    save.add(keys::kills);
}

void give_kill_experience(const Scene& scene) {
    call(scene, &levelsystem::levelupenemykill);
}

// The fighter's kills count as a hero's do.
void give_hero_experience(const Scene& scene) {
    // Either of the two is enough, and a scene with neither gives nothing.
    const auto* hero = scene.find<Hero_Movement>();
    const auto* fighter = scene.find<playermovement>();
    if ((hero && hero->PLNAME == "PLAYER") || (fighter && fighter->PLNAME == "PLAYER")) give_kill_experience(scene);
}

void pay_stone_coin(const Scene& scene) {
    call_with_stone(stones::lucky_coins, scene, &CoinManager::ADDCoinMagicStone);
}

bool pay_bounty(const Enemy& enemy, std::string_view kind) {
    // The hero's counter comes first, because the grants check the quests that read it.
    if (kind == guardian_kind) {
        // A guardian of "w2_kill" adds to the hero's count for world 2. One from a world that
        // gives 0 adds no such count, yet its grant is still called for.
        if (const int world = guarded_world(enemy.world)) enemy.save().add(keys::hero_guardian_kills(enemy.ch, world));
        call(enemy.scene(), &CoinManager::ADDCoinGUARDIAN);
    } else if (kind == final_enemy_kind) {
        if (enemy.world == keys::end_world_kills.name()) enemy.save().add(keys::hero_final_evil_kills(enemy.ch));
        call(enemy.scene(), &CoinManager::AddcoinEvil);
    }
    // Tells what the kind was, not whether a service was there to pay.
    return kind == guardian_kind || kind == final_enemy_kind;
}

void pay_drop(const Scene& scene, int world) {
    if (auto* coins = scene.find<CoinManager>()) coins->drop_for_kill(world);
}

void finish_kill(const Scene& scene) {
    call_with_stone(stones::more_experience, scene, &levelsystem::levelupenemykillMagicStone);
    call_with_stone(stones::more_coins, scene, &CoinManager::ADDCoinMs);
    call_with_stone(stones::heal_by_kills, scene, &Hero_Movement::MShealEN);
    call_with_stone(stones::lucky_heal, scene, &CoinManager::ADDHealMS);
    call(scene, &Challenge::CHALLENGECOUNT);
    call(scene, &Quest_track::OnstartQuestKill);
}

}  // namespace razmgah
