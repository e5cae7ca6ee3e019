// Finds out which scenes and templates hold which components, and brings one to life.
#pragma once

#include <functional>

#include "platform/scene/registry.hpp"

namespace razmgah::playtest {

// Has the earliest scene loaded in which a component of that type can be met, and makes that component active.
// False if no scene or template holds one.
bool bring_out(Engine& engine, const ComponentType& type, const std::function<void(const std::string&)>& load_scene);

Names unused_types(Engine& engine);

}  // namespace razmgah::playtest
