// Makes the components of the story levels known to content files: the mission timer, the conversations and their
// faction bars, the choices and endings, and the card duel and the lock-pick.
#pragma once

namespace razmgah {

class Registry;

void register_story(Registry& registry);

}  // namespace razmgah
