/*
 * Turns touches into events, sounds, animator triggers and changes of layer. Each handler first
 * filters who touched it, if it cares, and then acts at once or through fire_later. Those meant to
 * work once shut themselves off by hiding, destroying or removing themselves. The bush is the one
 * with a lasting state: it remembers whom it hid until that object leaves.
 */
#include "world/contact_events.hpp"

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr float bush_rest = 0.1F;

}  // namespace

void DelayedEvent::fire_later() {
    // Each cause starts its own wait: with sec at 4, touches at 0 and 1 seconds fire at 4 and 5.
    after(sec, [this] { thishappend.fire(); });
}

void CharacterEvent::touched_by(const Collider& other) {
    // Any other value of entop lets nobody set the event off.
    if ((entop == "f" && is_player(other)) || (entop == "t" && other.object().has_tag(tags::enemy))) fire_later();
}

void holdcollisionevent::describe(Schema<holdcollisionevent>& schema) {
    describe_delay(schema);
}

void holdcollisionevent::on_collision_enter(Collider& other) {
    if (other.object().has_tag(tags::weight)) fire_later();
}

void pickupevent::describe(Schema<pickupevent>& schema) {
    schema.field("thishappend", &pickupevent::thishappend);
    schema.field("player", &pickupevent::player);
}

void pickupevent::on_trigger_enter(Collider& /*other*/) {
    if (!object().active()) return;  // a second collider in the same step
    // Looked up by tag before the event fires, since the object that touched this need not be the
    // player.
    player = scene().find_tagged(tags::player);
    thishappend.fire();
    object().deactivate();
}

void oncolstay::describe(Schema<oncolstay>& schema) {
    schema.field("an", &oncolstay::an);
}

void oncolstay::on_trigger_enter(Collider& /*other*/) {
    if (an) an->set_trigger("in");
}

void oncolstay::on_trigger_exit(Collider& /*other*/) {
    if (an) an->set_trigger("out");
}

void collision::describe(Schema<collision>& schema) {
    schema.field("tick2", &collision::tick2);
    schema.field("tick", &collision::tick);
    schema.field("canRunAudio", &collision::canRunAudio);
}

void collision::on_collision_enter(Collider& other) {
    if (!is_player(other) || !canRunAudio) return;
    if (tick2) tick2->set_enabled(true);
    // Cleared at once, so that another contact before the object is gone does nothing.
    canRunAudio = false;
    play(tick);
    object().destroy();
}

void ENV_DESTROYER::describe(Schema<ENV_DESTROYER>& schema) {
    schema.field("env", &ENV_DESTROYER::env);
}

void ENV_DESTROYER::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    const auto showing = scene().find_all_tagged(tags::scenery);
    // Replaces whatever the list held with the scenery found at the moment of crossing; scenery
    // that is switched on later stays.
    env.assign(showing.begin(), showing.end());
    set_all_active(env, false);
    remove();
}

void teleport_on_climb::describe(Schema<teleport_on_climb>& schema) {
    schema.field("teleportsong", &teleport_on_climb::teleportsong);
    schema.field("destination1", &teleport_on_climb::destination1);
}

void teleport_on_climb::on_trigger_enter(Collider& other) {
    if (!is_player(other) || !destination1) return;
    other.object().set_world_position(destination1->world_position());
    play(teleportsong);
}

void collisionhide::describe(Schema<collisionhide>& schema) {
    schema.field("bush", &collisionhide::bush);
    schema.field("bushout", &collisionhide::bushout);
    schema.field("hideui", &collisionhide::hideui);
}

void collisionhide::on_trigger_enter(Collider& other) {
    // Of all players, only the fighter is ever on the enemies' layer.
    if (!is_player(other) || other.object().layer != layers::enemy) return;
    hidden_ = &other.object();
    // This also makes a second entry fail the layer check above while the fighter is hidden.
    hidden_->layer = layers::evading;
    if (bushout) bushout->stop();
    play(bush);
    if (hideui) hideui->set_trigger("tg1");
}

void collisionhide::on_trigger_exit(Collider& other) {
    // Passes over players who only walked through, as well as everything else that was not hidden
    // here.
    if (hidden_ != &other.object()) return;
    play(bushout);
    hidden_->layer = layers::enemy;
    // Cleared before the collider goes off, so that an exit which that may cause finds nobody to
    // bring out again.
    hidden_ = nullptr;
    if (hideui) hideui->set_trigger("tg2");

    const Ref<BoxCollider> leaves = object().get<BoxCollider>();
    if (!leaves) return;
    leaves->set_enabled(false);
    // For a tenth of a second the bush hides nobody, which keeps a fighter at its edge from
    // flickering in and out. The reference is tested again because the bush may be gone by then.
    after(bush_rest, [leaves] {
        if (leaves) leaves->set_enabled(true);
    });
}

}  // namespace razmgah
