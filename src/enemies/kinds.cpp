/*
 * Looks up an enemy's figures in tables fixed at compile time. The perk functions return an amount
 * for the caller to add, which is negative where the card weakens the enemy and 0 where no row
 * fits. A lookup takes the first row that matches, so a kind or a perk should stand once in a
 * table.
 */
#include "enemies/kinds.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace razmgah {
namespace {

struct Threshold {
    std::string_view kind;
    int damage;
};

// A kind may stand in both tables with different figures: "hunter_kill" has 27 here and 24 among
// the ranged, "guardian" 50 and 44.
constexpr Threshold melee_thresholds[] = {
    {"mush_kill", 30},  {"hunter_kill", 27},  {"rhino", 44},         {"leader_kill", 39},  {"skel_kill", 33},
    {"skel2_kill", 35}, {"goblin_kill", 26},  {"bat_kill", 5},       {"soldier_kill", 36}, {"spearman_sld", 28},
    {"armorskel", 31},  {"swordman_sld", 29}, {"spearskel", 34},     {"knight", 40},       {"snowking", 43},
    {"knightsnow", 32}, {"batevil_kill", 15}, {"samurayi_kill", 25}, {"samurayiking", 41}, {"nighten_kill", 28},
    {"guardian", 50},   {"bringer_kill", 42}, {"evil", 50},          {"evilbase", 50},
};
constexpr Threshold ranged_thresholds[] = {
    {"worm", 19},     {"arrowman", 23}, {"arrowman_sld", 24}, {"magicman_sld", 25}, {"hunter_kill", 24},
    {"wormboss", 49}, {"magic", 29},    {"magicguy", 60},     {"magicmb", 31},      {"gunner", 28},
    {"guardian", 44}, {"ratking", 44},  {"arrowmansnow", 30},
};

// Holds up to four kinds; places that a row does not fill are empty names.
struct PerkRow {
    int perk;
    float change;
    std::array<std::string_view, 4> kinds;
};

constexpr PerkRow guardian_health[] = {{0, 150, {guardian_kind}}, {1, 300, {guardian_kind}}, {2, 500, {guardian_kind}}};
constexpr PerkRow melee_health[] = {
    {105, -10, {"mush_kill"}},
    {106, -10, {"spearman_sld", "armorskel"}},
    {107, -10, {"skel_kill", "swordman_sld", "knightsnow"}},
    {108, -10, {"goblin_kill", "soldier_kill", "spearskel"}},
    {109, -20, {"rhino", "bringer_kill", "knight", "snowking"}},
};
constexpr PerkRow ranged_health[] = {
    {105, -10, {"arrowman_sld", "arrowmansnow"}},
    {106, -10, {"worm"}},
    {108, -10, {"magicman_sld"}},
    {109, -20, {"wormboss", "magicmb"}},
};
constexpr PerkRow melee_shield[] = {
    {110, -15, {"soldier_kill", "spearman_sld", "armorskel"}},
    {111, -15, {"swordman_sld", "spearskel"}},
};

struct BlowRow {
    int perk;
    bool guardians;  // or else every other kind
    float change;
};
constexpr BlowRow blow_damage[] = {{3, false, 1}, {4, false, 4},  {5, false, 2}, {6, false, 5},
                                   {7, true, 7},  {8, false, -2}, {10, true, -2}};

// An empty kind is turned away first, since it would match the unfilled places of a row. Perk 106
// in the melee health table gives "armorskel" -10 and "rhino" 0, as its row does not name the
// latter.
float change_in(std::span<const PerkRow> rows, int perk, std::string_view kind) {
    const auto row = std::ranges::find(rows, perk, &PerkRow::perk);
    return row != rows.end() && !kind.empty() && std::ranges::count(row->kinds, kind) > 0 ? row->change : 0;
}

}  // namespace

// Melee "rhino" gives 44; as a ranged kind it has no row and gets `fallback`.
int hurt_threshold(Arms arms, std::string_view kind, int fallback) {
    using Rows = std::span<const Threshold>;
    const Rows rows = arms == Arms::melee ? Rows(melee_thresholds) : Rows(ranged_thresholds);
    const auto row = std::ranges::find(rows, kind, &Threshold::kind);
    return row == rows.end() ? fallback : row->damage;
}

// Guardians are taken out first, so their change is the same for both arms: perk 1 gives them 300.
float perk_health(int perk, Arms arms, std::string_view kind) {
    if (kind == guardian_kind) return change_in(guardian_health, perk, kind);
    return arms == Arms::melee ? change_in(melee_health, perk, kind) : change_in(ranged_health, perk, kind);
}

float perk_melee_shield(int perk, std::string_view kind) {
    return change_in(melee_shield, perk, kind);
}

// Perk 7 gives a guardian 7 and others 0, while perk 3 gives others 1 and a guardian 0. Unlike in
// change_in(), an empty kind is accepted here and counts as no guardian.
float perk_blow_damage(int perk, std::string_view kind) {
    const auto* row = std::ranges::find(blow_damage, perk, &BlowRow::perk);
    return row != std::end(blow_damage) && row->guardians == (kind == guardian_kind) ? row->change : 0;
}

}  // namespace razmgah
