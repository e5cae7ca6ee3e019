// Walking and mending UTF-8. Offsets are in bytes; a byte that is not UTF-8 counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace razmgah::utf8 {

inline constexpr char32_t invalid = U'\uFFFD';

struct Decoded {
    char32_t character = invalid;
    std::size_t length = 1;
};

// The character that starts at `offset`, which must lie inside the text.
Decoded decode(std::string_view text, std::size_t offset);

// The start of the following and of the preceding character; they stop at the ends of the text.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);

// In characters.
std::size_t length(std::string_view text);
std::string_view first(std::string_view text, std::size_t count);

// Without control characters and bytes that are not UTF-8: what may be typed or pasted into a one-line field.
std::string printable(std::string_view text);

}  // namespace razmgah::utf8
