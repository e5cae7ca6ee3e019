// One line of a script, cut into words.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/schema.hpp"

namespace razmgah::playtest {

// A command could not do what it was told, or did not find what it expected.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    // Each of these takes the next word, and fails if there is none of that kind.
    const std::string& text();
    double number();
    // 12 is an int, 1.5 a float, true a flag, and anything else or in quotes a text.
    PlainValue value();
    void expect(std::string_view keyword);
    // Takes the next word only if it is this one.
    bool accept(std::string_view keyword);
    // All that is left, with single spaces between: a label needs no quotes.
    std::string rest();

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

// As it would be written in a script.
std::string show(const PlainValue& value);

}  // namespace razmgah::playtest
