// An object of a scene or template file with its templates, parameters and repeats worked out: ready to be copied.
#pragma once

#include "platform/content/node.hpp"

namespace razmgah {

struct ComponentType;
struct Field;

struct ComponentBlueprint {
    const ComponentType* type;
    std::vector<std::pair<const Field*, Node>> fields;
};

struct Blueprint {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<ComponentBlueprint> components;
    std::vector<Blueprint> children;
};

}  // namespace razmgah
