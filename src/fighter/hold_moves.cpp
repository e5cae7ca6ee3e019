/*
 * Moves the fighter, and a crate with it where there is one, by a small fixed distance on each
 * physics step while an on-screen button is held. A press sets pointerDown through press();
 * HoldMove::fixed_update then finds the fighter, runs before_step whether held or not, and calls
 * step while the hold lasts. Lifting the finger or hiding the button calls release and then Reset,
 * which sends the fighter back to its waiting pose. The carry and carryout operations work around
 * the holds: they switch colliders, gravity, facing and pose as a move is entered and left.
 */
#include "fighter/hold_moves.hpp"

#include <cmath>

#include "fighter/hud_links.hpp"
#include "fighter/player_movement.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/drawing/drawable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float strength_bonus = 0.012F;  // for each of the two general nodes
constexpr int strength_nodes[] = {10, 14};
constexpr float crawl_reward_bonus = 0.01F;
constexpr int crawl_reward = 4;  // the camp's magic building
constexpr float runner_crawl_bonus = 0.022F;

void set_gravity(const SceneObject* fighter, float scale) {
    if (auto* body = fighter ? fighter->get<Rigidbody>() : nullptr) body->gravity_scale = scale;
}

// Gives 0 when there is no fighter or no body, which CLIMB::before_step takes as no gravity worth
// remembering.
float gravity_of(const SceneObject* fighter) {
    const auto* body = fighter ? fighter->get<Rigidbody>() : nullptr;
    return body ? body->gravity_scale : 0;
}

void set_box(const SceneObject* object, bool on) {
    if (auto* box = object ? object->get<BoxCollider>() : nullptr) box->set_enabled(on);
}

void set_circle_below(const SceneObject* object, bool on) {
    if (auto* circle = object ? object->get_in_children<CircleCollider>() : nullptr) circle->set_enabled(on);
}

void shift(SceneObject* object, Vec2 by) {
    if (object) object->position += by;
}

void stop_fighter(const SceneObject* fighter) {
    if (auto* movement = fighter ? fighter->get<playermovement>() : nullptr) movement->stop();
}

void release_fighter(const SceneObject* fighter) {
    if (auto* movement = fighter ? fighter->get<playermovement>() : nullptr) movement->runandwalk();
}

void turn_like(SceneObject* fighter, const SceneObject* place) {
    if (fighter && place) fighter->rotation = place->world_rotation();
}

void move_to(SceneObject* fighter, const SceneObject* place) {
    if (fighter && place) fighter->set_world_position(place->world_position());
}

// Drawables are ordered by whole numbers; the depth moves them by one for each whole unit it has gone.
void shift_order(SceneObject* object, int by) {
    // Most small depth steps round to no change, so the walk through the children is skipped.
    // Every drawable gets the same shift, which keeps their order among themselves.
    if (!object || by == 0) return;
    object->visit([by](SceneObject& each) {
        for (const auto& component : each.components()) {
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->order += by;
        }
    });
}

}  // namespace

template <class T>
void HoldMove::describe_hold(Schema<T>& schema) {
    // The template is defined in this source file, so only describe functions written here can use
    // it. The scale field is left to the classes that turn the fighter; DragL never calls face and
    // so does not register it.
    schema.field("player", &HoldMove::player);
    schema.field("pointerDown", &HoldMove::pointerDown);
    schema.field("pointerDownTimer", &HoldMove::pointerDownTimer);
    schema.field("requiredHoldTime", &HoldMove::requiredHoldTime);
    schema.field("speed", &HoldMove::speed);
    schema.field("onLongClick", &HoldMove::onLongClick);
    schema.operation("Reset", &HoldMove::Reset);
}

Animator* HoldMove::animator() const {
    return player ? player->get_in_children<Animator>() : nullptr;
}

// Reset sets the waiting trigger when a hold ends. If a new press comes before the animator has
// used it, the leftover trigger could pull the fighter back to waiting in the middle of the move,
// so it is cleared here.
void HoldMove::begin_hold(AudioSource* sound, std::string_view trigger, std::string_view waiting) {
    play(sound);
    pointerDown = true;
    if (auto* machine = animator()) {
        machine->set_trigger(trigger);
        machine->reset_trigger(waiting);
    }
}

void HoldMove::face(float side) const {
    if (player) player->scale = {side * scale, scale};
}

// Adds to speed in place, so it must run once for each button, from start; a second call would add
// the bonus again. One learned node gives 0.012 a step, both give 0.024.
void HoldMove::add_strength_bonus() {
    for (const int node : strength_nodes) {
        if (save().get(keys::body_skill(node))) speed += strength_bonus;
    }
}

void HoldMove::on_pointer_down() {
    press();
}

void HoldMove::on_pointer_up() {
    if (!pointerDown) return;  // the hold has already ended, as when the button was hidden under the finger
    release();
    Reset();
}

// A button hidden while it is held lets go at once, so that what hid it has the last word on the fighter's pose.
void HoldMove::on_disable() {
    on_pointer_up();
}

void HoldMove::Reset() {
    if (auto* machine = animator()) machine->set_trigger(reset_trigger());
    pointerDownTimer = 0;
    pointerDown = false;
}

void HoldMove::fixed_update() {
    player = scene().find_tagged(tags::player);
    // Runs before the test of the hold, so a subclass can act on the fighter while its button is
    // merely active.
    before_step();
    if (!pointerDown || !moves()) return;
    step();
    // With a requiredHoldTime of 0 the test 0 < 0 fails, so the first step fires the event and
    // ends the hold: one press moves one step. Reset clears pointerDown, and the later lift of the
    // finger then finds nothing to end.
    if (pointerDownTimer < requiredHoldTime) return;
    onLongClick.fire();
    Reset();
}

void CLIMB::describe(Schema<CLIMB>& schema) {
    describe_hold(schema);
    schema.field("scale", &CLIMB::scale);
    schema.field("uiobject", &CLIMB::uiobject);
    schema.field("teleporteffect", &CLIMB::teleporteffect);
    schema.field("destination1", &CLIMB::destination1);
    schema.field("destination2", &CLIMB::destination2);
    schema.field("dogravity", &CLIMB::dogravity);
    schema.field("climbname", &CLIMB::climbname);
    schema.field("downorup", &CLIMB::downorup);
    schema.field("climbing", &CLIMB::climbing);
    schema.field("objecttocollide", &CLIMB::objecttocollide);
    schema.operation("carry", &CLIMB::carry);
    schema.operation("carryout", &CLIMB::carryout);
    schema.operation("carryout_teleport", &CLIMB::carryout_teleport);
    schema.operation("carryon_teleport", &CLIMB::carryon_teleport);
}

void CLIMB::start() {
    player = scene().find_tagged(tags::player);
    add_strength_bonus();
}

void CLIMB::press() {
    begin_hold(climbing, climbname, "climbwait");
}

void CLIMB::release() {
    if (climbing) climbing->stop();
}

void CLIMB::before_step() {
    // Held or not: an active ladder button holds the fighter on the ladder.
    if (dogravity != 0) return;
    stop_fighter(player);
    // Only a gravity above 0 is remembered. If the fighter is taken onto the ladder again while
    // its gravity is still 0, as after carryon_teleport, storing that 0 would leave it floating
    // when leave_ladder gives the value back.
    if (const float own = gravity_of(player); own > 0) gravity_ = own;
    set_gravity(player, 0);
    dogravity = 1;
}

void CLIMB::step() {
    // moves() has already ruled out everything but "u" and "d", so the other branch means down.
    shift(player, {0, downorup == "u" ? speed : -speed});
}

void CLIMB::carry() {
    face(1);
    set_box(objecttocollide, false);
}

void CLIMB::leave_ladder() const {
    release_fighter(player);
    set_gravity(player, gravity_);
    if (auto* machine = animator()) machine->set_trigger("Jumpoff");
}

void CLIMB::carryout() {
    // Back to 0, so that the next physics step of a ladder button that is active takes hold of the
    // fighter afresh.
    dogravity = 0;
    leave_ladder();
    set_box(objecttocollide, true);
    turn_like(player, destination2);
}

void CLIMB::carryout_teleport() {
    // Unlike carryout, this leaves dogravity at 1, so before_step does not take away the gravity
    // that has just been restored. carryon_teleport sets it to 0 when the fighter comes back to
    // the ladder.
    leave_ladder();
    teleporteffect.activate();
    move_to(player, destination1);
    turn_like(player, destination2);
}

void CLIMB::carryon_teleport() {
    player = scene().find_tagged(tags::player);
    dogravity = 0;
    if (auto* machine = animator()) machine->set_trigger("climbwait");
    teleporteffect.activate();
    move_to(player, destination2);
    turn_like(player, destination1);
}

void crouchcheck::describe(Schema<crouchcheck>& schema) {
    describe_hold(schema);
    schema.field("scale", &crouchcheck::scale);
    schema.field("boxcollider", &crouchcheck::boxcollider);
    schema.field("kiandokht", &crouchcheck::kiandokht);
    schema.operation("carry", &crouchcheck::carry);
    schema.operation("carryout", &crouchcheck::carryout);
}

void crouchcheckL::describe(Schema<crouchcheckL>& schema) {
    describe_hold(schema);
    schema.field("scale", &crouchcheckL::scale);
    schema.field("boxcollider", &crouchcheckL::boxcollider);
}

void crouchcheck::start() {
    player = scene().find_tagged(tags::player);
    // Both bonuses can apply: a runner with the reward crawls 0.032 further on each step.
    // crouchcheckL inherits this start and gets the same.
    if (save().get(keys::skill_reward(crawl_reward)) == "-") speed += crawl_reward_bonus;
    const auto* movement = player ? player->get<playermovement>() : nullptr;
    if (movement && movement->runner == "t") speed += runner_crawl_bonus;
}

void crouchcheck::Reset() {
    boxcollider.activate();
    HoldMove::Reset();
}

void crouchcheck::press() {
    pointerDown = true;
    if (auto* machine = animator()) {
        machine->set_trigger("crouchmove");
        machine->reset_trigger("crouch");
    }
    // side() is 1 here and -1 in crouchcheckL, so this one press serves both directions, as does
    // step.
    face(side());
}

void crouchcheck::step() {
    shift(player, {side() * speed, 0});
}

void crouchcheck::carry() {
    player = scene().find_tagged(tags::player);
    set_box(player, false);
    if (auto* machine = animator()) machine->set_trigger("crouch");
}

void crouchcheck::carryout() {
    if (player) {
        // Crawling has overwritten the x scale through face, so the facing comes from the value
        // InteractionManager::crouch stored before the crawl. Without a manager in the scene the
        // fighter keeps the way it faces now.
        const auto* crouching = scene().find<InteractionManager>();
        player->scale = {crouching ? crouching->xrot : player->scale.x, scale};
    }
    set_box(player, true);
    boxcollider.deactivate();
    auto* machine = animator();
    // A crouch trigger still pending from carry or Reset could send the fighter down again after
    // Idle begins, so it is cleared before the pose is played.
    if (machine && kiandokht == "t") machine->reset_trigger("crouch");
    if (machine && (kiandokht == "f" || kiandokht == "t")) machine->play("Idle");
    release_fighter(player);
}

void Drag::describe(Schema<Drag>& schema) {
    describe_hold(schema);
    schema.field("scale", &Drag::scale);
    schema.field("pushname", &Drag::pushname);
    schema.field("leftorright", &Drag::leftorright);
    schema.field("draging", &Drag::draging);
    schema.field("objecttomove", &Drag::objecttomove);
    schema.operation("carry", &Drag::carry);
    schema.operation("carryout", &Drag::carryout);
}

void Drag::start() {
    player = scene().find_tagged(tags::player);
    add_strength_bonus();
}

void Drag::press() {
    begin_hold(draging, pushname, "PushWait");
}

void Drag::release() {
    if (draging) draging->stop();
}

void Drag::step() {
    const Vec2 by{leftorright == "r" ? speed : -speed, 0};
    // One offset for both keeps the gap between fighter and crate unchanged.
    shift(player, by);
    shift(objecttomove, by);
}

void Drag::carry() {
    if (leftorright != "r" && leftorright != "l") return;
    player = scene().find_tagged(tags::player);
    face(leftorright == "r" ? 1 : -1);
    set_circle_below(objecttomove, false);
}

void Drag::carryout() {
    // The sound is stopped here as well, since the push can end at its place while the finger is
    // still down.
    release();
    shift(player, {speed, 0});
    set_circle_below(objecttomove, true);
    if (auto* machine = animator()) machine->play("Idle");
}

void DragL::describe(Schema<DragL>& schema) {
    describe_hold(schema);
    schema.field("pushname", &DragL::pushname);
    schema.field("draging", &DragL::draging);
    schema.field("objecttomove", &DragL::objecttomove);
    schema.field("z", &DragL::z);
}

void DragL::start() {
    player = scene().find_tagged(tags::player);
    add_strength_bonus();
}

void DragL::fixed_update() {
    // Unlike the others it keeps the fighter that it found at the start.
    if (!pointerDown) return;
    // before_step and moves() are not consulted here; DragL overrides neither and has a single
    // direction.
    step();
    if (pointerDownTimer < requiredHoldTime) return;
    onLongClick.fire();
    Reset();
}

void DragL::press() {
    begin_hold(draging, pushname, "PushWait");
}

void DragL::release() {
    if (draging) draging->stop();
}

void DragL::step() {
    shift(player, {-speed, 0});
    shift(objecttomove, {-speed, 0});
    // Orders are whole numbers while z may be a fraction, so the exact depth is kept and only the
    // change of its rounded value is passed on. With z at 0.25 the depth reads 0.25, 0.5, 0.75, 1,
    // 1.25, 1.5 and rounds to 0, 1, 1, 1, 1, 2: the order moves by one on the second and the sixth
    // step. Rounding z itself would give 0 each time and the order would never change.
    const int before = int(std::lround(depth_));
    depth_ += z;
    const int by = int(std::lround(depth_)) - before;
    shift_order(player, by);
    shift_order(objecttomove, by);
}

}  // namespace razmgah
