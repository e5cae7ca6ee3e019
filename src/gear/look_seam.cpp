#include "gear/look_seam.hpp"

#include "platform/content/content.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

bool call_by_name(const Component& caller, std::string_view type, std::string_view operation) {
    const auto& types = caller.engine().content().registry().types();
    const auto found = types.find(type);
    if (found == types.end()) return false;
    const auto components = caller.scene().find_all(found->second.id);
    if (components.empty()) {
        log_debug("no {} in the scene: {} skipped", type, operation);
        return false;
    }
    for (const Operation& candidate : found->second.operations) {
        if (candidate.name == operation && candidate.plain) {
            candidate.plain(*components.front());
            return true;
        }
    }
    return false;
}

}  // namespace razmgah
