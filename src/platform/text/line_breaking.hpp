// Turns UTF-8 into shaped lines, broken at newlines and wherever the wrap width runs out.
#pragma once

#include "platform/text/text_layout.hpp"

namespace razmgah {

// At least one line, even for an empty text.
std::vector<TextLayout::Line> break_into_lines(Fonts& fonts, std::string_view text, const TextStyle& style);

}  // namespace razmgah
