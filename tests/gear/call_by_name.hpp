// Presses an operation as a wired button would, by the names that a scene gives.
#pragma once

#include <string_view>

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

// Runs the operation of that name on the scene's first component of that type; false if either is absent.
inline bool call_by_name(const Component& caller, std::string_view type, std::string_view operation) {
    const auto& types = caller.engine().content().registry().types();
    const auto found = types.find(type);
    if (found == types.end()) return false;
    const auto components = caller.scene().find_all(found->second.id);
    if (components.empty()) return false;
    for (const Operation& candidate : found->second.operations) {
        if (candidate.name == operation && candidate.plain) {
            candidate.plain(*components.front());
            return true;
        }
    }
    return false;
}

}  // namespace razmgah
