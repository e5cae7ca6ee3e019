// The save value that the shops and the camp share.
#pragma once

#include <string_view>

namespace razmgah::keys {

// Under the key of an item that was bought or earned.
inline constexpr std::string_view owned = "-";

}  // namespace razmgah::keys
