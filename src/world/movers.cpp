/*
 * Carries the player on platforms, opens ledges to drop through, cranks doors and sends elevators
 * up. The components react to collisions, pointer events and the operations that describe() offers
 * to content. hold_door splits its work in two: fixed_update() counts while the button is held and
 * fires onLongClick, and UporDown() moves the door one notch per call. elevator_mng needs
 * Elevstart() before GoUp(), since the first finds the elevator whose animator_trigger_this the
 * second uses.
 */
#include "world/movers.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float drop_time = 1;
constexpr float crank_per_step = 0.22F;

}  // namespace

void platform::on_collision_enter(Collider& other) {
    if (is_player(other)) other.object().set_parent(&object());
}

void platform::on_collision_exit(Collider& other) {
    // Someone who has already stepped onto the next platform stays with that one.
    SceneObject& rider = other.object();
    if (rider.has_tag(tags::player) && rider.parent() == &object()) rider.set_parent(nullptr);
}

void platform_oneway::describe(Schema<platform_oneway>& schema) {
    schema.operation("DOWN", &platform_oneway::DOWN);
}

// The half turn takes the support from under whoever stands on the ledge; 1 s later the offset is
// 0 again and the ledge bears weight.
void platform_oneway::DOWN() {
    turn_solid_side(180);
    after(drop_time, [this] { turn_solid_side(0); });
}

void platform_oneway::turn_solid_side(float angle) const {
    if (auto* effector = object().get<OneWayPlatform>()) effector->rotational_offset = angle;
}

void hold_door::describe(Schema<hold_door>& schema) {
    schema.field("maxYUP", &hold_door::maxYUP);
    schema.field("maxYDOWN", &hold_door::maxYDOWN);
    schema.field("upordown", &hold_door::upordown);
    schema.field("player", &hold_door::player);
    schema.field("door", &hold_door::door);
    schema.field("pointerDown", &hold_door::pointerDown);
    schema.field("pointerDownTimer", &hold_door::pointerDownTimer);
    schema.field("requiredHoldTime", &hold_door::requiredHoldTime);
    schema.field("onLongClick", &hold_door::onLongClick);
    schema.field("speed", &hold_door::speed);
    schema.field("magicopen", &hold_door::magicopen);
    schema.field("travel", &hold_door::travel);
    schema.operation("Reset", &hold_door::Reset);
    schema.operation("UporDown", &hold_door::UporDown);
}

// With travel at 3 and the door at height 5, the limits become 8 and 2. Without travel the scene's
// own limits stand, but the player is still looked up first, for pose_player().
void hold_door::start() {
    player = scene().find_tagged(tags::player);
    if (!door || travel <= 0) return;
    maxYUP = door->world_position().y + travel;
    maxYDOWN = door->world_position().y - travel;
}

void hold_door::on_pointer_down() {
    pose_player("dor");
    pointerDown = true;
    play(magicopen);
}

void hold_door::Reset() {
    pose_player("idle");
    pointerDownTimer = 0;
    pointerDown = false;
}

// requiredHoldTime sets only the wait for the first firing. With 1, the timer passes it on the
// fifth step, at 1.10, and keeps 0.10. Since 1 is taken off each time, later firings come every
// four or five steps, whatever requiredHoldTime is.
void hold_door::fixed_update() {
    if (!pointerDown) return;
    pointerDownTimer += crank_per_step;
    if (pointerDownTimer < requiredHoldTime) return;
    onLongClick.fire();
    pointerDownTimer -= 1;
}

// The limit is checked before the move, so the last notch may end up to one speed beyond it. Any
// upordown other than "u" or "d" leaves the door still.
void hold_door::UporDown() {
    if (!door) return;
    const Vec2 at = door->world_position();
    if (upordown == "u" && at.y < maxYUP) door->set_world_position({at.x, at.y + speed});
    if (upordown == "d" && at.y > maxYDOWN) door->set_world_position({at.x, at.y - speed});
}

void hold_door::pose_player(std::string_view trigger) const {
    if (auto* animator = player.component<Animator>()) animator->set_trigger(trigger);
}

void animator_trigger_this::describe(Schema<animator_trigger_this>& schema) {
    schema.field("planimation", &animator_trigger_this::planimation);
    schema.field("pl", &animator_trigger_this::pl);
    schema.field("THISAN", &animator_trigger_this::THISAN);
    schema.field("TRIGGER1_NAME", &animator_trigger_this::TRIGGER1_NAME);
    schema.field("TRIGGER2_NAME", &animator_trigger_this::TRIGGER2_NAME);
    schema.operation("ANIMTG1", &animator_trigger_this::ANIMTG1);
    schema.operation("ANIMTG2", &animator_trigger_this::ANIMTG2);
    schema.operation("animatoroff", &animator_trigger_this::animatoroff);
}

void animator_trigger_this::animatoroff() {
    if (THISAN) THISAN->set_enabled(false);
}

void animator_trigger_this::send(std::string_view trigger) {
    // Looked up afresh at each trigger, which replaces any animator set in the scene; with other
    // values THISAN stays as wired.
    if (planimation == "t") {
        pl = scene().find_tagged(tags::player);
        THISAN = pl.component<Animator>();
    }
    if (THISAN) THISAN->set_trigger(trigger);
}

void elevator_mng::describe(Schema<elevator_mng>& schema) {
    schema.field("elevUI", &elevator_mng::elevUI);
    schema.field("elevui", &elevator_mng::elevui);
    schema.operation("Elevstart", &elevator_mng::Elevstart);
    schema.operation("GoUp", &elevator_mng::GoUp);
}

void elevator_mng::Elevstart() {
    elevUI = scene().find_tagged(tags::elevator);
    elevui.activate();
}

void elevator_mng::GoUp() {
    if (auto* relay = elevUI.component<animator_trigger_this>()) relay->ANIMTG1();
    elevui.deactivate();
}

}  // namespace razmgah
