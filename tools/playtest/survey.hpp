// Finds out which scenes and templates hold which components.
#pragma once

#include "platform/scene/registry.hpp"

namespace razmgah::playtest {

struct Home {
    std::string scene;
    Template panel;  // set if the scene does not hold the component itself, but can spawn this
};

// Where a component of that type can be met, in the earliest scene that has one.
std::optional<Home> find_home(Engine& engine, const ComponentType& type);

Names unused_types(Engine& engine);

}  // namespace razmgah::playtest
