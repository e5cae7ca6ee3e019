// What each chest holds.
#pragma once

#include "platform/store/key.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/rewards.hpp"

namespace razmgah {

struct Prize {
    enum class Kind { coins, orb, piece, title, crystal };

    Kind kind;
    int number;  // how many coins, or which of its kind
};

// Orbs and banner pieces are counted up to a cap.
constexpr IntKey counter_of(Prize prize) {
    return prize.kind == Prize::Kind::orb ? keys::hero_orbs(prize.number) : keys::banner_pieces(prize.number);
}
constexpr int cap_of(Prize prize) {
    return prize.kind == Prize::Kind::orb ? orb_kinds[prize.number - 1].needed : pieces_per_banner;
}
constexpr std::string_view name_of(Prize prize) {
    return prize.kind == Prize::Kind::orb ? orb_kinds[prize.number - 1].name
                                          : banner_names[prize.number + sold_banners];
}

namespace drops {

using enum Prize::Kind;

// clang-format off
// Every row of these is as likely as the others.
inline constexpr Prize daily[] = {
    {coins, 10}, {coins, 15}, {coins, 20}, {coins, 30}, {coins, 35}, {coins, 25}, {coins, 40}, {coins, 50}, {coins, 60},
    {coins, 75}, {coins, 90}, {coins, 100}, {coins, 150}, {coins, 200}, {coins, 250}, {coins, 300}, {coins, 400},
};
inline constexpr Prize gold[] = {
    {orb, 1}, {orb, 2},
    {piece, 1}, {piece, 2}, {piece, 3}, {piece, 4}, {piece, 5}, {piece, 6}, {piece, 7}, {piece, 8},
    {title, 1}, {title, 2}, {title, 3}, {title, 4}, {title, 5},
};
inline constexpr Prize diamond[] = {
    {orb, 1}, {orb, 2},
    {piece, 1}, {piece, 2}, {piece, 3}, {piece, 4}, {piece, 5}, {piece, 6}, {piece, 7}, {piece, 8},
    {orb, 3}, {orb, 4},
    {title, 6}, {title, 7}, {title, 8}, {title, 9}, {title, 10},
    {crystal, 8}, {crystal, 9},
};
inline constexpr Prize quest[] = {
    {coins, 10}, {coins, 15}, {coins, 20}, {coins, 30}, {coins, 35}, {coins, 25}, {coins, 40}, {coins, 50}, {coins, 60},
    {coins, 75}, {coins, 90}, {coins, 100}, {coins, 125}, {coins, 150}, {coins, 200}, {coins, 250}, {coins, 300},
    {crystal, 0}, {crystal, 1}, {crystal, 2}, {crystal, 3}, {crystal, 4}, {crystal, 5}, {crystal, 6}, {crystal, 7},
    {title, 11}, {title, 12}, {title, 13}, {title, 14}, {title, 15}, {title, 16}, {title, 17}, {title, 18},
    {title, 19}, {title, 20}, {title, 21}, {title, 22}, {title, 23}, {title, 24}, {title, 25},
};

// The magic and the history chest give these in order, each with its own orb, banner and titles.
inline constexpr Prize::Kind steps[] = {
    orb,   piece, title, orb,   orb,   piece, orb,   orb, title, orb,
    orb,   piece, orb,   orb,   orb,   piece, piece, orb, title, orb,
    piece, piece, title, piece, piece, orb,   piece, orb, title, orb,
};

// In the order of the chest screen's bars.
inline constexpr Prize collection[] = {
    {orb, 1}, {orb, 2}, {orb, 3}, {orb, 4},
    {piece, 1}, {piece, 2}, {piece, 3}, {piece, 4}, {piece, 5}, {piece, 6}, {piece, 7}, {piece, 8},
    {orb, 5}, {piece, 9}, {orb, 6}, {piece, 10},
};
// clang-format on

}  // namespace drops
}  // namespace razmgah
