#include "platform/text/reading_order.hpp"

#include <algorithm>

namespace razmgah {
namespace {

constexpr std::u32string_view left_to_right = U"\u200E";
constexpr std::u32string_view open_isolate = U"\u2066\u200E";
constexpr std::u32string_view close_isolate = U"\u2069";

constexpr std::u32string_view signs = U"+-−×";
constexpr std::u32string_view separators = U".,:/+-×٫٬";
constexpr std::u32string_view percent_signs = U"%٪";

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}
bool one_of(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}
bool is_digit(char32_t c) {
    return within(c, U'0', U'9') || within(c, U'\u06F0', U'\u06F9') || within(c, U'\u0660', U'\u0669');
}
bool is_latin(char32_t c) {
    return within(c, U'a', U'z') || within(c, U'A', U'Z') || (within(c, U'À', U'ɏ') && !one_of(U"×÷", c));
}
bool is_persian(char32_t c) {
    return within(c, U'\u0621', U'\u06D5') && !is_digit(c);
}
bool is_name_character(char32_t c) {
    return is_latin(c) || is_digit(c) || c == U'_';
}

// The length of the signed number, time, ratio or percentage that the text starts with; 0 if there is none.
std::size_t number_length(std::u32string_view text, bool may_have_sign) {
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : U' '; };
    std::size_t end = may_have_sign && one_of(signs, at(0)) ? 1 : 0;
    if (!is_digit(at(end))) return 0;
    while (true) {
        while (is_digit(at(end))) ++end;
        const std::size_t gap = text.substr(end).starts_with(U" / ") ? 3 : one_of(separators, at(end)) ? 1 : 0;
        if (!is_digit(at(end + gap))) break;
        end += gap;
    }
    return one_of(percent_signs, at(end)) ? end + 1 : end;
}

// The length of the Latin word or name that the text starts with, which may begin as a number does ("+5XP").
std::size_t name_length(std::u32string_view text, std::size_t number) {
    std::size_t end = number;
    while (end < text.size() && is_name_character(text[end])) ++end;
    return std::ranges::any_of(text.substr(0, end), is_latin) ? end : 0;
}

}  // namespace

MarkedLine mark_reading_order(std::u32string_view line) {
    MarkedLine marked;
    std::size_t at = 0;
    const auto take = [&](std::u32string_view before, std::size_t count, std::u32string_view after) {
        marked.characters += before;
        for (; count > 0; --count) {
            marked.indexes.push_back(marked.characters.size());
            marked.characters += line[at++];
        }
        marked.characters += after;
    };

    // A name or an address on its own keeps the signs at its ends too: "ali@" while it is being typed.
    if (std::ranges::any_of(line, is_latin) && std::ranges::none_of(line, is_persian)) {
        take(left_to_right, line.size(), left_to_right);
    }

    bool after_latin = false;  // a number that follows a Latin word belongs to it: "level 3"
    while (at < line.size()) {
        const std::u32string_view rest = line.substr(at);
        const bool starts_word = at == 0 || !is_name_character(line[at - 1]);
        const std::size_t number = number_length(rest, starts_word);
        const std::size_t name = starts_word ? name_length(rest, number) : 0;
        if (name > 0 || (number > 0 && after_latin)) {
            take(left_to_right, std::max(name, number), left_to_right);
            after_latin = true;
        } else if (number > 0) {
            take(open_isolate, number, close_isolate);
        } else {
            if (is_persian(rest.front())) after_latin = false;
            take({}, 1, {});
        }
    }
    return marked;
}

}  // namespace razmgah
