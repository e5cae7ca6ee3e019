/*
 * Builds the text tables that describe the heroes: one table with a row per hero, and one table of
 * abilities for each hero. add_roster_tables registers functions, and these put the rows together
 * from the constant arrays here, the hero profiles and the unlock rules. Numbers, flags and
 * colours are turned into text on the way.
 */
#include "roster/roster_tables.hpp"

#include <fmt/core.h>

#include "platform/scene/registry.hpp"
#include "rewards/catalogue.hpp"
#include "roster/roster.hpp"

namespace razmgah {
namespace {

// Indexed by hero number, in step with hero_profiles. A missing last entry would still compile and
// leave that hero an empty line.
constexpr std::string_view lines[hero_count] = {
    "تنها بازمانده‌ی روستای سوخته، با داس و سبدی پر از بمب",
    "سربازی که با گرز و کوزه‌های نفت در پی فرمانده‌اش می‌گردد",
    "جنگاوری تشنه‌ی انتقام که با هر ضربه خشمگین‌تر می‌شود",
    "نیزه‌داری نامجو که می‌خواهد آوازه‌اش همه‌جا بپیچد",
    "جنگاور شمشیر و سپر، به خون‌خواهی دختر پادشاه",
    "از تاریکی برگشته، با تیغ آتشین و چرخ بُرنده",
    "شکارچی مهربانی که تیرش هرگز خطا نمی‌رود",
    "دوره‌گردی سکه‌دوست، با میل زورخانه و کیسه‌ای ترقه",
    "درمانگری پاک‌دل که یک بار از مرگ برمی‌گردد",
    "پادشاهی بی‌سپاه که از عصایش تیر جادو می‌بارد",
    "پادشاه خاکسترها، رها از بند و در پناه سپر آتش",
    "خنجراندازی چابک که هرگز پا پس نمی‌کشد",
    "جادوگری بدنام که با زهرش مردم را نجات می‌دهد",
    "فرزند بیابان، با نیزه‌ای از آذرخش",
};

// One row of a hero's ability table; hero only picks the table and is not a column of it.
struct Ability {
    int hero;
    const char* glyph;
    const char* title;
    const char* text;
};

// Five heroes share this ability, so its wording is kept in one place and only the number differs.
constexpr Ability dash(int hero) {
    return {hero, "dash_right", "جاخالی",
            "به چپ یا راست می‌جهد و از ضربه‌ها می‌گریزد"};
}

// Rows appear in the order given here, two or three for each hero. The figures are part of the
// wording and are not computed from anything.
constexpr Ability abilities[] = {
    {0, "bomb", "بمب سفالی", "4 بمب که پس از 5 ثانیه می‌ترکند"},
    {0, "light", "داس", "مهارت‌های سرعت برای او دو برابر اثر دارند"},
    {1, "bomb_small", "کوزه‌ی نفت", "5 کوزه که خیلی زود می‌ترکند"},
    {1, "heavy", "گرز", "حمله‌های سبک و سنگین از نزدیک"},
    {2, "rage", "خشم", "8 ثانیه نیرومندتر و تیزپاتر می‌شود"},
    {2, "heavy", "تبر دوسر", "هر ضربه نوار خشم را پرتر می‌کند"},
    {3, "spear", "یورش نیزه", "ضربه‌ای بلند و سهمگین با 45 آسیب"},
    {3, "light", "نیزه‌بازی", "حمله‌های سبک و سنگین از نزدیک"},
    {4, "shield", "سپر", "تا 12 ضربه را از روبه‌رو می‌گیرد"},
    dash(4),
    {5, "disk", "چرخ بُرنده", "6 چرخ پرتابی، هر یک با 20 آسیب"},
    {5, "rage", "تیغ آتشین", "ضربه‌هایش دشمن را می‌سوزاند"},
    dash(5),
    {6, "rain_arrow", "باران تیر", "4 بار سه تیر پیاپی، هر تیر با 35 آسیب"},
    {6, "heavy_bow", "تیر نور",
     "پس از 20 حمله‌ی سنگین، تیری که صف دشمن را می‌شکافد"},
    dash(6),
    {7, "explosive", "ترقه", "3 ترقه که از دور پرتاب می‌شوند"},
    {7, "heavy", "چرخش میل", "پس از 20 حمله‌ی سبک، ضربه‌ای با 45 آسیب"},
    dash(7),
    {8, "bolts", "عصای آتش", "پس از 20 گلوله، گلوله‌ای بزرگ می‌اندازد"},
    {8, "heal", "درمان", "2 بار، هر بار 10 جان به او برمی‌گرداند"},
    {8, "up", "جان دوباره", "یک بار از مرگ برمی‌گردد"},
    {9, "bolts", "تیر جادو", "دو رگبار پیاپی، هر تیر با 14 آسیب"},
    {9, "heavy", "عصای شاهی", "حمله‌ی سنگینش هم 2 تیر جادو می‌اندازد"},
    {10, "shield_power", "سپر آتش", "4 ثانیه در پناه سپر می‌جنگد"},
    {10, "heavy", "شمشیر بزرگ", "حمله‌های سبک و سنگین از نزدیک"},
    {11, "knife", "خنجر پرتابی", "4 خنجر، هر یک با 35 آسیب"},
    {11, "light", "دشنه", "حمله‌های سبک و سنگین از نزدیک"},
    {12, "poison", "ابر زهر", "2 ابر که 8 ثانیه دشمنان را مسموم می‌کنند"},
    {12, "light", "عصای مار",
     "حمله‌ی سبک به تن می‌خورد و حمله‌ی سنگین تنها به سپر"},
    {13, "thunder", "تندر", "با نیزه و آذرخش می‌تازد و آسیب نمی‌بیند"},
    {13, "spear", "ضربه‌ی ویژه", "پس از 20 حمله‌ی سبک، ضربه‌ای با 35 آسیب"},
    dash(13),
};

struct Hint {
    std::string icon;
    std::string text;
};

// Turns an unlock rule into an icon and a sentence. The gem wording is the fallback, so a new kind
// of rule needs its own branch above the last return.
Hint hint_for(const UnlockRule& rule) {
    using enum UnlockRule::Kind;
    if (rule.kind == orbs) {
        // rule.orb counts from 1, so orb 3 reads orb_kinds[2], while orb_sprite takes the number
        // unshifted.
        const OrbKind& orb = orb_kinds[rule.orb - 1];
        return {orb_sprite(rule.orb), fmt::format("{} گوی {} از صندوق {} بگیر", rule.goal, orb.name, orb.chests)};
    }
    if (rule.kind == second_world) return {"ui/icons/key", "دروازه‌ی سرزمین دوم را باز کن"};
    if (rule.kind == quests) return {"ui/icons/quests", numbered("{} مأموریت را به پایان برسان", rule.goal)};
    return {"ui/icons/gem", numbered("با {} الماس به تو می‌پیوندد", rule.goal)};
}

std::string hex(Color color) {
    // Adding 0.5 before the cut to int rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    // Channels have to lie between 0 and 1, or the result leaves the range of two hex digits.
    const auto byte = [](float channel) { return int(channel * 255 + 0.5F); };
    // Each channel is padded to two digits, so 1, 0.5 and 0 become #FF8000.
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::vector<TableRow> hero_rows() {
    std::vector<TableRow> rows;
    for (int hero = 0; hero < hero_count; ++hero) {
        const UnlockRule& rule = unlock_rule(hero);
        const Hint hint = hint_for(rule);
        // fmt writes the flags as true or false. A hero won by orbs or quests is lockable but not
        // for_sale.
        rows.push_back({
            {"hero", std::to_string(hero)},
            {"hero_name", std::string(hero_profiles[hero].name)},
            {"hero_color", hex(hero_profiles[hero].color)},
            {"line", std::string(lines[hero])},
            {"lockable", fmt::format("{}", rule.kind != UnlockRule::Kind::always)},
            {"always_owned", fmt::format("{}", rule.kind == UnlockRule::Kind::always)},
            {"for_sale", fmt::format("{}", rule.kind == UnlockRule::Kind::gems)},
            {"goal", std::to_string(rule.goal)},
            {"hint_icon", hint.icon},
            {"hint", hint.text},
        });
    }
    return rows;
}

std::vector<TableRow> ability_rows(int hero) {
    std::vector<TableRow> rows;
    for (const Ability& ability : abilities) {
        if (ability.hero != hero) continue;
        rows.push_back({{"glyph", ability.glyph}, {"title", ability.title}, {"text", ability.text}});
    }
    return rows;
}

}  // namespace

void add_roster_tables(Registry& registry) {
    registry.add_table("heroes", hero_rows);
    for (int hero = 0; hero < hero_count; ++hero) {
        // hero is captured by value, so each function keeps its own number once the loop has moved
        // on; hero 4 gets hero_abilities_4.
        registry.add_table(numbered("hero_abilities_{}", hero), [hero] { return ability_rows(hero); });
    }
}

}  // namespace razmgah
