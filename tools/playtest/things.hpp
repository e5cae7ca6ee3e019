// What a script can look at, and the conditions that it can test.
#pragma once

#include "words.hpp"

namespace razmgah::playtest {

// "Type.member", with the first active component of that type, if there is one.
struct Member {
    Member(Engine& engine, const std::string& name);

    // Fails if there is no such component.
    Component& component() const;

    const ComponentType* type;
    Component* found = nullptr;
    Node name;
};

// Nothing while the component or the player is not there. A save key is read as the type of `like`, if given.
std::optional<PlainValue> read_thing(Engine& engine, const std::string& thing, const PlainValue* like = nullptr);

class Condition {
public:
    explicit Condition(Words& words);

    bool holds(Engine& engine) const;
    // What was expected, and what is there now.
    std::string mismatch(Engine& engine) const;

private:
    std::string thing_;  // empty for `shows`
    std::string comparison_;
    PlainValue value_;
};

}  // namespace razmgah::playtest
