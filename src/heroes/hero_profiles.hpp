// Who the fourteen heroes are: the names, colours and pictures by which every screen shows them.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace razmgah {

inline constexpr int hero_count = 14;

constexpr bool is_hero(int hero) {
    return hero >= 0 && hero < hero_count;
}

struct HeroProfile {
    std::string_view name;
    Color color;
};

inline constexpr HeroProfile hero_profiles[hero_count] = {
    {"برزین", Color::hex(0x292546)},     // 0
    {"آذر", Color::hex(0x78422F)},       // 1
    {"گرشاسپ", Color::hex(0xD64444)},    // 2
    {"گردآفرید", Color::hex(0x81082B)},  // 3
    {"امید", Color::hex(0x273F70)},      // 4
    {"بیتا", Color::hex(0x760505)},      // 5
    {"آرش", Color::hex(0x68E374)},       // 6
    {"ماهان", Color::hex(0xFF8200)},     // 7
    {"سیمین", Color::hex(0xB0831F)},     // 8
    {"جمشید", Color::hex(0x5F627A)},     // 9
    {"سیاوش", Color::hex(0x39140E)},     // 10
    {"ناهید", Color::hex(0xB6360C)},     // 11
    {"بهادر", Color::hex(0xCAB73C)},     // 12
    {"ارسلان", Color::hex(0x9F4F33)},    // 13
};

// The art sheet that dresses the people skeleton.
inline std::string hero_skin(int hero) {
    return "heroes/hero_" + std::to_string(hero);
}

inline std::string hero_portrait(int hero) {
    return hero_skin(hero) + "/portrait";
}

}  // namespace razmgah
