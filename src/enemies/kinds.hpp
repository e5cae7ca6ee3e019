// What an enemy's kind and the perk card of the fight mean for its numbers.
#pragma once

#include <string_view>

namespace razmgah {

inline constexpr std::string_view guardian_kind = "guardian";
inline constexpr std::string_view final_enemy_kind = "evil";

enum class Arms { melee, ranged };

// The least damage that makes that kind flinch; `fallback` for a kind that has no figure of its own.
int hurt_threshold(Arms arms, std::string_view kind, int fallback);

// What a perk card adds.
float perk_health(int perk, Arms arms, std::string_view kind);
float perk_melee_shield(int perk, std::string_view kind);
float perk_blow_damage(int perk, std::string_view kind);

}  // namespace razmgah
