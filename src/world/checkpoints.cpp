/*
 * Keeps the respawn point in one surviving holder, which checkpoints write to and the player's
 * placing reads, each looking the holder up as it starts.
 */
#include "world/checkpoints.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"

namespace razmgah {

void CHECKPOINTMNG::describe(Schema<CHECKPOINTMNG>& schema) {
    schema.field("lastcheckpoinpos", &CHECKPOINTMNG::lastcheckpoinpos);
    schema.operation("destroyer", &CHECKPOINTMNG::destroyer);
}

CHECKPOINTMNG* CHECKPOINTMNG::instance(const Scene& scene) {
    for (auto* holder : scene.find_all<CHECKPOINTMNG>()) {  // the oldest first
        // A holder already marked for destruction may still turn up in the search, and nothing
        // should bind to it.
        if (!holder->doomed()) return holder;
    }
    return nullptr;
}

void CHECKPOINTMNG::start() {
    if (instance(scene()) == this) {
        object().survive_scene_loads();
    } else {
        destroyer();
    }
}

void checkpoint::describe(Schema<checkpoint>& schema) {
    schema.field("gm", &checkpoint::gm);
    schema.field("onfirsttouchsnd", &checkpoint::onfirsttouchsnd);
    schema.field("on_first_touch", &checkpoint::on_first_touch);
    schema.field("a", &checkpoint::a);
}

void checkpoint::start() {
    gm = CHECKPOINTMNG::instance(scene());
}

void checkpoint::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    if (gm) gm->lastcheckpoinpos = object().world_position();
    if (a != 0) return;
    play(onfirsttouchsnd);
    // Set before the event fires, so that a touch caused by the event cannot fire it again. Later
    // touches still move the respawn point above.
    a = 1;
    on_first_touch.fire();
}

void playerpose::describe(Schema<playerpose>& schema) {
    schema.field("gm", &playerpose::gm);
}

void playerpose::start() {
    gm = CHECKPOINTMNG::instance(scene());
    // Without a holder the player stays where the scene put him.
    if (gm) object().set_world_position(gm->lastcheckpoinpos);
}

}  // namespace razmgah
