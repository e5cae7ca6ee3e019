// What there is to collect: titles, player banners and hero orbs.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace razmgah {

// By number; 0 is no title.
// clang-format off
inline constexpr std::string_view title_names[] = {
    "",
    "اهریمن کش", "بی پروا", "جایزه بگیر", "غول کش", "نامیرا",
    "قهرمان", "خشمگین", "بی باک", "مهربان", "یاری دهنده",
    "سنگدل", "مصمم", "افسانه ای", "جنگجو", "تیزپا",
    "دلاور", "نفس گیر", "مقاوم", "کله آتشی", "طلایی",
    "باهوش", "مغرور", "مشهور", "ياغي", "انتقامجو",
    "جادوگر", "کيمياگر", "گیاه شناس", "طبيعت دوست", "ساحره",
    "سامورايي", "نينجا", "سلحشور", "دانا", "چابک",
};
inline constexpr std::string_view banner_names[] = {
    "کاویانی", "شاهانه", "سیمرغ",
    "اژدها", "سرباز", "تک شاخ", "تبر", "آهنگر", "جادوگر", "آتش", "ماه و خورشید", "درخت زندگی", "دست نوشته",
};
// clang-format on

inline constexpr int title_count = int(std::size(title_names)) - 1;
inline constexpr int banner_count = int(std::size(banner_names));

// Banner 0 is free and the next two are sold. Each of the others is made of pieces: those of kind k make banner k + 2.
inline constexpr int sold_banners = 2;

inline constexpr int pieces_per_banner = 10;

struct OrbKind {
    std::string_view name;
    int needed;  // for the hero; the chests give no more
    int hero;
    std::string_view chests;  // that hold it
};

// Kinds 1 to 6.
inline constexpr OrbKind orb_kinds[] = {
    {"قرمز", 10, 1, "طلایی یا الماس"}, {"سفید", 15, 2, "طلایی یا الماس"}, {"صورتی", 20, 9, "الماس"},
    {"طلایی", 25, 10, "الماس"},        {"جادویی", 15, 12, "جادویی"},      {"کهن", 15, 13, "کهن"},
};

inline std::string orb_sprite(int kind) {
    return "rewards/prizes/orb_" + std::to_string(kind);
}

// Both bear any number, since the server sends them: an unknown title is none, and an unknown banner the first.
constexpr std::string_view title_name(int title) {
    return title_names[title >= 0 && title <= title_count ? title : 0];
}
inline std::string banner_sprite(int number) {
    return "rewards/banners/banner_" + std::to_string(number >= 0 && number < banner_count ? number : 0);
}

}  // namespace razmgah
