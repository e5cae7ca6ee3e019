/*
 * Steps through UTF-8 text one character at a time. decode() judges the bytes at an offset, and
 * the other functions build on the length it reports, directly or through next(). That length is
 * at least 1 even for malformed input, so their loops move on and end.
 */
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace razmgah::utf8 {

Decoded decode(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The leading one bits give the length: 0xC3 is 11000011, so two bytes. None means ASCII; a
    // single one marks a continuation byte, which cannot start a character.
    const auto length = std::size_t(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || offset + length > text.size()) return {};

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(offset + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | char32_t(byte & 0x3F);
    }
    // Refuses forms longer than needed: C0 80 yields 0, which is below 0x80.
    constexpr std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest_of_length[length] || character > 0x10FFFF || surrogate) return {};
    return {character, length};
}

std::size_t next(std::string_view text, std::size_t offset) {
    return offset < text.size() ? offset + decode(text, offset).length : text.size();
}

std::size_t previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // Only a sequence that ends exactly at `offset` matches. ASCII and stray bytes fall through to
    // a step of one byte.
    for (std::size_t back = 2; back <= std::min<std::size_t>(offset, 4); ++back) {
        if (decode(text, offset - back).length == back) return offset - back;
    }
    return offset > 0 ? offset - 1 : 0;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++count;
    return count;
}

std::string_view first(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end = next(text, end);
    return text.substr(0, end);
}

std::string printable(std::string_view text) {
    std::string kept;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto [character, length] = decode(text, offset);
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        // A U+FFFD properly encoded in the text is dropped too, as it equals `invalid`.
        if (!control && character != invalid) kept += text.substr(offset, length);
        offset += length;
    }
    return kept;
}

}  // namespace razmgah::utf8
