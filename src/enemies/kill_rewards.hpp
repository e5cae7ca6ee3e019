// What a kill brings the player. Each step is skipped in a scene that lacks its service.
#pragma once

#include <string_view>

namespace razmgah {

class Enemy;
class SaveStore;
class Scene;

// 1 to 5 for "w1_kill" to "w5_kill", the worlds that have a guardian and a coin drop of their own; otherwise 0.
int guarded_world(std::string_view world_key);

// The counters of a kind and of a world, which content names.
void count_kind_and_world(SaveStore& save, std::string_view kind, std::string_view world_key);
// The same, and the points and kills of the run.
void count_kill(SaveStore& save, std::string_view kind, std::string_view world_key);

void give_kill_experience(const Scene& scene);
// The same, but only while a hero is being played.
void give_hero_experience(const Scene& scene);
void pay_stone_coin(const Scene& scene);
// The grant for a guardian or the final enemy, and the hero's own count of them. False for any other kind.
bool pay_bounty(const Enemy& enemy, std::string_view kind);
// What an enemy of world 1 to 5 drops; any other number pays as the first.
void pay_drop(const Scene& scene, int world);
// The other magic stones, the daily challenges and the quests. Last of all, so that the checks see this kill.
void finish_kill(const Scene& scene);

}  // namespace razmgah
