// Reaches the look applier of the fighter's rig without knowing its class: the shops call it by name, and a scene
// without one only keeps what was written to the save.
#pragma once

#include <string_view>

namespace razmgah {

class Component;

// Runs the operation of that name on the scene's first component of that type; false if either is absent.
bool call_by_name(const Component& caller, std::string_view type, std::string_view operation);

// Has the scene's one look applier redraw the rig from the look record.
inline bool redraw_look(const Component& caller) {
    return call_by_name(caller, "custom_head", "ONSTRT");
}

}  // namespace razmgah
