// What the shops ask of the look applier of the fighter's rig.
#pragma once

namespace razmgah {

class Component;

// Has the scene's look applier redraw the rig from the look record; false where the scene has none, which then only
// keeps what was written to the save.
bool redraw_look(const Component& caller);

}  // namespace razmgah
