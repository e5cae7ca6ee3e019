/*
 * Holds the weapon shop's fixed tables and hands them out as read-only views that last as long as
 * the program. A row's position is its weapon number, so a new sword goes at the end of the melee
 * rows; beside the other swords it would renumber the weapons that saves refer to. A row's class
 * leads through class_flag to its flag, which ties the class enum to the order of both flag
 * tables.
 */
#include "weapon_shop/weapon_table.hpp"

#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

using enum WeaponClass;

// The numbering is the save's, not the order of kinds: the fourth knife and the fourth sword come after the clubs.
constexpr std::array<WeaponRow, 22> melee{{
    {"SWORD0", 0, 2.5F, sword},
    {"SWORD1", 4, 2.0F, sword},
    {"SWORD2", 8, 3.0F, sword},
    {"SWORD3", 11, 3.5F, sword},
    {"AXE0", 15, 3.0F, axe},
    {"AXE1", 17, 3.5F, axe},
    {"AXEREW1", 20, 4.0F, axe},
    {"KNIFE0", 23, 1.0F, knife},
    {"KNIFE1", 25, 1.5F, knife},
    {"KNIFE2", 28, 1.0F, knife},
    {"KNIFE3", 31, 2.0F, knife},
    {"POTK0", 34, 5.0F, club},
    {"POTK1", 37, 5.5F, club},
    {"POTK2", 40, 4.5F, club},
    {"POTKREW1", 43, 3.0F, club},
    {"POTK3", 45, 4.0F, club},
    {"KNIFE4", 48, 2.0F, knife},
    {"SWORD4", 52, 4.0F, sword},
    {"MAGICSWORD0", 55, 6.0F, magic_sword0, "MAGICSW0_TXT"},
    {"MAGICSWORD1", 59, 4.5F, magic_sword1, "MAGICSW1_TXT"},
    {"MAGICSWORD2", 63, 4.0F, magic_sword2, "MAGICSW2_TXT"},
    {"MAGICSWORD3", 68, 6.5F, magic_sword3, "MAGICSW3_TXT"},
}};

// Numbers start again from 0 on this page: MAGICWOODREW1 is 3 and BOW0 is 4. Too many rows fail to
// compile, but too few leave blank ones at the end, so the size must change with the list.
constexpr std::array<WeaponRow, 12> secondary{{
    {"MAGICWOOD0", 0, 2.0F, staff},
    {"MAGICWOOD1", 3, 3.5F, staff},
    {"MAGICWOOD2", 7, 3.0F, staff},
    {"MAGICWOODREW1", 10, 2.5F, staff},
    {"BOW0", 13, 2.0F, bow},
    {"BOW1", 15, 2.5F, bow},
    {"BOW2", 19, 3.0F, bow},
    {"BOWREW1", 22, 3.5F, bow},
    {"SHOTY0", 25, 4.5F, shotgun},
    {"DOMP1", 31, 5.0F, blunderbuss},
    {"PIS1", 36, 1.0F, pistol},
    {"SHAM1", 40, 4.0F, musket},
}};

// In the order of WeaponClass, because class_flag uses the enum's value as the index. The club's
// flag is carries_big_weapon.
constexpr std::array<FlagKey, 8> melee_flags{
    keys::carries_sword,          keys::carries_axe,
    keys::carries_knife,          keys::carries_big_weapon,
    keys::carries_magic_sword(0), keys::carries_magic_sword(1),
    keys::carries_magic_sword(2), keys::carries_magic_sword(3),
};
// Carries on from melee_flags: staff has the enum value 8 and must come first here.
constexpr std::array<FlagKey, 6> secondary_flags{
    keys::carries_staff,       keys::carries_bow,    keys::carries_shotgun,
    keys::carries_blunderbuss, keys::carries_pistol, keys::carries_musket,
};

// An item's position is no weapon number: KNIFE4 is item 11 but melee row 16.
constexpr std::array<WeaponItem, 24> items{{
    {keys::weapon(keys::grenade_family, 1), "FRAG1", 200, true},
    {keys::weapon(keys::sword_family, 1), "SWORD1", 250},
    {keys::weapon(keys::sword_family, 2), "SWORD2", 250},
    {keys::weapon(keys::sword_family, 3), "SWORD3", 350},
    {keys::weapon(keys::sword_family, 4), "SWORD4", 350},
    {keys::weapon(keys::magic_sword_family, 1), "MAGICSWORD1", 350},
    {keys::weapon(keys::magic_sword_family, 2), "MAGICSWORD2", 350},
    {keys::weapon(keys::axe_family, 1), "AXE1", 250},
    {keys::weapon(keys::knife_family, 1), "KNIFE1", 200},
    {keys::weapon(keys::knife_family, 2), "KNIFE2", 250},
    {keys::weapon(keys::knife_family, 3), "KNIFE3", 250},
    {keys::weapon(keys::knife_family, 4), "KNIFE4", 350},
    {keys::weapon(keys::hammer_family, 1), "POTK1", 250},
    {keys::weapon(keys::hammer_family, 2), "POTK2", 250},
    {keys::weapon(keys::hammer_family, 3), "POTK3", 350},
    {keys::weapon(keys::bow_family, 1), "BOW1", 200},
    {keys::weapon(keys::bow_family, 2), "BOW2", 250},
    {keys::weapon(keys::bow_family, 3), "BOW3", 450},
    {keys::weapon(keys::staff_family, 1), "MAGICWOOD1", 250},
    {keys::weapon(keys::staff_family, 2), "MAGICWOOD2", 250},
    {keys::weapon(keys::staff_family, 3), "MAGICWOOD3", 350},
    {keys::weapon(keys::secondary_blunderbuss_family, 1), "DOMP1", 300},
    {keys::weapon(keys::secondary_pistol_family, 1), "PIS1", 100},
    {keys::weapon(keys::musket_family, 1), "SHAM1", 350},
}};

}  // namespace

std::span<const WeaponRow, 22> melee_rows() {
    return melee;
}

std::span<const WeaponRow, 12> secondary_rows() {
    return secondary;
}

// The length differs by page, 22 or 12, so check a weapon number against the view's size before
// indexing.
std::span<const WeaponRow> weapon_rows(WeaponPage page) {
    if (page == WeaponPage::melee) return melee;
    return secondary;
}

std::span<const FlagKey> class_flags(WeaponPage page) {
    if (page == WeaponPage::melee) return melee_flags;
    return secondary_flags;
}

FlagKey class_flag(WeaponClass kind) {
    const auto index = std::size_t(kind);
    // Melee classes fill 0 to 7 and the rest follow: axe is 1 and takes melee_flags[1], musket is
    // 13 and takes secondary_flags[13 - 8].
    return index < melee_flags.size() ? melee_flags[index] : secondary_flags[index - melee_flags.size()];
}

std::span<const WeaponItem, 24> weapon_items() {
    return items;
}

}  // namespace razmgah
