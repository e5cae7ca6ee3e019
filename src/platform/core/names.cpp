/*
 * Splits names into pieces and words the message for an unknown name, choosing its suggestion by
 * edit distance.
 */
#include "platform/core/names.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/core.h>

namespace razmgah {
namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // One row of the table is enough: row[i] is the distance from the letters of `a` read so
        // far to the first i of `b`, and `diagonal` keeps what row[i - 1] held before it was
        // overwritten.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i <= b.size(); ++i) {
            const std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter == b[i - 1] ? 0 : 1)});
            diagonal = std::exchange(row[i], best);
        }
    }
    return row.back();
}

}  // namespace

// The pieces are views into `text` and must not outlive its characters. Empty ones are kept:
// "a//b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string unknown_name(std::string_view kind, std::string_view name, const Names& known) {
    std::string message = fmt::format("unknown {} \"{}\"", kind, name);
    const auto nearest = std::ranges::min_element(known, {}, [&](const std::string& candidate) {
        // Equal distances go to the alphabetically first, since names from a hash table come in no
        // fixed order.
        return std::pair(edit_distance(name, candidate), std::string_view(candidate));
    });
    if (nearest != known.end()) message += fmt::format("; did you mean \"{}\"?", *nearest);
    return message;
}

}  // namespace razmgah
