// The weapon shop's stock as data: the rows of the melee and secondary families, what each select writes, the class
// that each weapon puts the fighter in, and the items on sale with their prices.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/key.hpp"

namespace razmgah {

enum class WeaponPage { melee, secondary };

// A weapon class and the flag that tells the fighter and the enemies it is carried.
enum class WeaponClass {
    sword,
    axe,
    knife,
    club,
    magic_sword0,
    magic_sword1,
    magic_sword2,
    magic_sword3,  // melee page
    staff,
    bow,
    shotgun,
    blunderbuss,
    pistol,
    musket  // secondary page
};

// One row of the melee ("weapon") or the secondary ("weapon2") family. Its select is `<name>SLCT`, its cover
// `<name>_CLDIS`; its label is `<name>_TXT` unless given.
struct WeaponRow {
    std::string_view name;
    int colour;  // the first material of the row's run, which its select writes
    float weight;
    WeaponClass kind;
    std::string_view label = {};

    std::string label_field() const { return label.empty() ? std::string(name) + "_TXT" : std::string(label); }
    std::string cover_field() const { return std::string(name) + "_CLDIS"; }
    std::string select_operation() const { return std::string(name) + "SLCT"; }
};

// By index: the value that a select writes into "weapon" or "weapon2".
std::span<const WeaponRow, 22> melee_rows();
std::span<const WeaponRow, 12> secondary_rows();
std::span<const WeaponRow> weapon_rows(WeaponPage page);

// The class flags of a page, one for each class on it.
std::span<const FlagKey> class_flags(WeaponPage page);
FlagKey class_flag(WeaponClass kind);

// One item on sale: its buy operation and owned key are `owned`, its objects `<object>BUY` and `<object>BOUGHT`.
struct WeaponItem {
    TextKey owned;
    std::string_view object;
    int price;
    bool grenade = false;  // counted apart from the weapons

    std::string buy_object() const { return std::string(object) + "BUY"; }
    std::string owned_marker() const { return std::string(object) + "BOUGHT"; }
};

// In the order the ownership display visits them.
std::span<const WeaponItem, 24> weapon_items();

}  // namespace razmgah
