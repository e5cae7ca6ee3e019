/*
 * Hint objects are switched on and off here by trigger contacts and by the way the player faces. A
 * sign with elevator at "t" instead tags its parent and starts an elevator manager. In carrysign
 * two callbacks share the hint: the trigger shows it while the player's scale matches, and the
 * frame update hides it once the scale is mirrored.
 */
#include "world/signs.hpp"

#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"
#include "shell/tags.hpp"
#include "world/movers.hpp"

namespace razmgah {

void sign::describe(Schema<sign>& schema) {
    schema.field("c", &sign::c);
    schema.field("elevator", &sign::elevator);
    schema.field("uiobject", &sign::uiobject);
}

void sign::start() {
    if (elevator == "f") uiobject.deactivate();
}

void sign::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    if (elevator != "t") {
        uiobject.activate();
    } else if (c == 1) {
        // The c of 2 set below makes a later entry do nothing, so this sign offers its elevator
        // once, even if no manager was found.
        tag_parent(tags::elevator);
        // An elevator may bring its own manager, so that a level can have several.
        auto* manager = object().get_in_parents<elevator_mng>();
        if (!manager) manager = scene().find<elevator_mng>();
        if (manager) manager->Elevstart();
        c = 2;
    }
}

void sign::on_trigger_exit(Collider& /*other*/) {
    if (elevator == "t") tag_parent(untagged);
    uiobject.deactivate();
}

void sign::tag_parent(std::string_view tag) const {
    if (SceneObject* parent = object().parent()) parent->set_tag(tag);
}

void carrysign::update() {
    pl = scene().find_tagged(tags::player);
    // With x, y and z all 1, a scale of (1, 1) shows the hint inside the trigger and (-1, 1) hides
    // it here.
    if (pl && faces(*pl, -1)) uiobject.deactivate();
}

void carrysign::on_trigger_stay(Collider& other) {
    if (is_player(other) && faces(other.object(), 1)) uiobject.activate();
}

void finishersign::describe(Schema<finishersign>& schema) {
    carrysign::describe(schema);
    schema.operation("left", &finishersign::left);
    schema.operation("right", &finishersign::right);
}

void cantmoveobj::describe(Schema<cantmoveobj>& schema) {
    schema.field("uiobject", &cantmoveobj::uiobject);
}

void cantmoveobj::on_trigger_stay(Collider& other) {
    if (other.object().has_tag(tags::ground)) uiobject.deactivate();
}

void mudshower::describe(Schema<mudshower>& schema) {
    schema.field("mud", &mudshower::mud);
    schema.operation("activatemud", &mudshower::activatemud);
}

}  // namespace razmgah
