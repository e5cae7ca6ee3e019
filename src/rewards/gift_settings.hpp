// The settings of the gifts page. Reading them throws ContentError, with the file and line, for a faulty one.
#pragma once

#include <array>

#include "platform/content/node.hpp"
#include "platform/store/key.hpp"

namespace razmgah {

struct PromoCode {
    std::string code;
    IntKey flag;  // 1 once it is used; of the codes that share a flag, only one can be used
    int coins = 0;
    int gems = 0;
    int level = 0;  // sets the player's level, unless 0
    std::string message;
};

std::vector<PromoCode> promo_codes(const Node& settings);

inline constexpr std::array<std::string_view, 3> social_networks{"instagram", "telegram", "discord"};

// By network; empty where none is set.
std::array<std::string, social_networks.size()> social_addresses(const Node& settings);

}  // namespace razmgah
