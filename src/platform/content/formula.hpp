// The "$(...)" of content files: a parameter's text, or arithmetic on parameters with + - * / % and brackets.
#pragma once

#include <functional>

#include "platform/content/node.hpp"

namespace razmgah {

// Works out the bracket that `text` starts with, and removes it from `text`. Complaints point at `place`.
std::string take_formula(std::string_view& text, const Node& place,
                         const std::function<Node(std::string_view)>& lookup);

}  // namespace razmgah
