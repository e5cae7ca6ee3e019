/*
 * Evaluates the bracketed part of "$(...)" while reading it, without building a tree. A bracket
 * holding one bare word gives that parameter's text, and anything else goes through Parser, where
 * sum calls product, product calls operand, and operand returns to sum for inner brackets. They
 * all consume the same view, so the caller's text ends up just past the closing bracket.
 */
#include "platform/content/formula.hpp"

#include <fmt/core.h>

namespace razmgah {
namespace {

// Digits and the dot belong here too, so "0.5" and "row.x" are each read as one word.
constexpr std::string_view word_letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

struct Parser {
    std::string_view& rest;
    const Node& place;
    const std::function<Node(std::string_view)>& lookup;

    // Skips spaces even when the sign does not match, which leaves `rest` at the start of the next
    // word for operand.
    bool take(char sign) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    float operand() {
        if (take('-')) return -operand();
        if (take('(')) {
            const float value = sum();
            if (!take(')')) place.fail("a \")\" is missing");
            return value;
        }
        const std::string_view word = rest.substr(0, rest.find_first_not_of(word_letters));
        rest.remove_prefix(word.size());
        // Numbers come first, so within arithmetic a parameter called "2" cannot be reached.
        if (const auto number = parse_float(word)) return *number;
        return lookup(word).number();
    }

    float product() {
        for (float value = operand();;) {
            if (take('*')) {
                value *= operand();
            } else if (take('/')) {
                value /= operand();
            } else if (take('%')) {
                // Works on fractions and keeps the sign of the left side: 5.5 % 2 is 1.5 and -1 %
                // 3 is -1.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    float sum() {
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        for (float value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }
};

}  // namespace

std::string take_formula(std::string_view& text, const Node& place,
                         const std::function<Node(std::string_view)>& lookup) {
    // For "(name) left" the word ends at 5, so "name" is looked up and " left" remains. The value
    // is not read as a number, so "007" keeps its zeros.
    const std::size_t end = text.find_first_not_of(word_letters, 1);
    if (end != std::string_view::npos && text[end] == ')') {
        const Node value = lookup(text.substr(1, end - 1));
        text.remove_prefix(end + 1);
        return value.text();
    }
    // operand takes the opening bracket and its partner. The format drops needless decimals, so
    // 1.5 * 2 gives "3", which Node::integer accepts.
    return fmt::format("{:g}", Parser{text, place, lookup}.operand() + 0.0F);  // adding zero turns -0 into 0
}

}  // namespace razmgah
