/*
 * Cuts a script line into words up front, then hands them out from left to right through one
 * shared position. Reading a word moves past it even if it then proves to be of the wrong kind;
 * only a failed accept() leaves the position alone.
 */
#include "words.hpp"

#include <fmt/core.h>

namespace razmgah::playtest {

Words::Words(std::string_view line) {
    constexpr std::string_view spaces = " \t\r";
    // A '#' begins a comment only where a word would start, so a#b stays one word.
    for (std::size_t at = line.find_first_not_of(spaces); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        const std::size_t begin = quoted ? at + 1 : at;
        const std::size_t end = line.find_first_of(quoted ? "\"" : spaces, begin);
        if (quoted && end == std::string_view::npos) throw Failure("a closing quote is missing");
        // An empty pair of quotes still makes a word, with empty text.
        words_.push_back({std::string(line.substr(begin, end - begin)), quoted});
        at = line.find_first_not_of(spaces, quoted ? end + 1 : end);
    }
}

const std::string& Words::text() {
    if (empty()) throw Failure("the command ends too early");
    return words_[next_++].text;
}

double Words::number() {
    const std::string& word = text();
    if (const auto whole = parse_int(word)) return *whole;
    if (const auto fraction = parse_float(word)) return *fraction;
    throw Failure(fmt::format("expected a number, found \"{}\"", word));
}

PlainValue Words::value() {
    const std::string& word = text();
    // text() has already moved on, hence the - 1. Quotes keep "12" or "true" a text.
    if (words_[next_ - 1].quoted) return word;
    if (word == "true" || word == "false") return word == "true";
    if (const auto whole = parse_int(word)) return *whole;
    if (const auto fraction = parse_float(word)) return *fraction;
    return word;
}

void Words::expect(std::string_view keyword) {
    if (!accept(keyword)) throw Failure(fmt::format("expected \"{}\", found \"{}\"", keyword, rest()));
}

bool Words::accept(std::string_view keyword) {
    // A quoted word never matches a keyword, so a script can quote one to use it as plain text.
    if (empty() || words_[next_].quoted || words_[next_].text != keyword) return false;
    ++next_;
    return true;
}

std::string Words::rest() {
    std::string joined;
    while (!empty()) joined += (joined.empty() ? "" : " ") + text();
    return joined;
}

std::string show(const PlainValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

}  // namespace razmgah::playtest
