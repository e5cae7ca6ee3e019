/*
 * Finds the scene's custom_head and runs its ONSTRT, telling the caller whether there was one.
 */
#include "gear/look_seam.hpp"

#include "gear/look_applier.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

bool redraw_look(const Component& caller) {
    auto* applier = caller.scene().find<custom_head>();
    if (!applier) return false;
    applier->ONSTRT();
    return true;
}

}  // namespace razmgah
