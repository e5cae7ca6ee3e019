/*
 * Shows and hides the linked object as the player enters and leaves the trigger; other colliders
 * are ignored at both ends.
 */
#include "camp/camp_sign.hpp"

#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"

namespace razmgah {

void camp_sign::describe(Schema<camp_sign>& schema) {
    schema.field("uiobject", &camp_sign::uiobject);
}

void camp_sign::on_trigger_enter(Collider& other) {
    if (is_player(other)) uiobject.activate();
}

void camp_sign::on_trigger_exit(Collider& other) {
    if (is_player(other)) uiobject.deactivate();
}

}  // namespace razmgah
