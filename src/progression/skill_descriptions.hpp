// What each node of a hero's tree does, in the player's words.
#pragma once

#include <string>

namespace razmgah {

struct SkillDescription {
    std::string icon;
    std::string title;
    std::string tag;  // the main figure, short enough to hang on the node
    std::string text;
};

SkillDescription describe_skill(int hero, int node);

}  // namespace razmgah
