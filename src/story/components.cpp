/*
 * Hands the registry one entry for each story component, pairing the C++ type with a name spelled
 * like the class. The strings are separate from the types, so a class can be renamed without
 * changing the name it is registered under.
 */
#include "story/components.hpp"

#include "platform/scene/registry.hpp"
#include "story/card_duel.hpp"
#include "story/choices.hpp"
#include "story/dialogue.hpp"
#include "story/lock_pick.hpp"
#include "story/mission_timer.hpp"

namespace razmgah {

void register_story(Registry& registry) {
    registry.add<runmission>("runmission");
    registry.add<dialogsystem>("dialogsystem");
    registry.add<dialogue_lines>("dialogue_lines");
    registry.add<DIALCHANGER>("DIALCHANGER");
    registry.add<TEXTSHOWER>("TEXTSHOWER");
    registry.add<finalchoice>("finalchoice");
    registry.add<finalchoiceresult>("finalchoiceresult");
    registry.add<npc_event>("npc_event");
    registry.add<ENDINGEVENT>("ENDINGEVENT");
    registry.add<cardManager>("cardManager");
    registry.add<lockpickmanager>("lockpickmanager");
}

}  // namespace razmgah
