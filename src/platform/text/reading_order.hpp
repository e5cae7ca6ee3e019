// Keeps numbers and Latin names in their own order inside a right-to-left line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace razmgah {

struct MarkedLine {
    std::u32string characters;         // the line, with invisible direction marks put in
    std::vector<std::size_t> indexes;  // where each character of the line went
};

// Left to itself, the bidirectional algorithm shows "-5" as "5-", "50%" as "%50" and "ali_" as "_ali".
// Every left-to-right stretch of the result starts with a mark, never with a character of the line.
MarkedLine mark_reading_order(std::u32string_view line);

}  // namespace razmgah
