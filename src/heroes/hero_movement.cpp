/*
 * Moves the hero: input sets a wanted speed and a jump flag each frame, and the physics step hands
 * them to the controller. Two speeds must be kept apart: runspeed is what the hero may do now,
 * horizontalmove what he is doing, and stop and runandwalk change only the first. Lunges asked for
 * by Hero_Combat and dashes are forces on top of that. The layer of the object decides whether
 * ground hazards hurt and whether jumping is allowed, and both dashes and shields change it.
 */
#include "heroes/hero_movement.hpp"

#include "heroes/ground_mover.hpp"
#include "heroes/selection.hpp"
#include "heroes/skill_powers.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "shell/sound.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"
#include "world/movers.hpp"
#include "world/signs.hpp"

namespace razmgah {
namespace {

constexpr float dash_carry = 0.22F;  // seconds; with the dash forces, enough to pass through an enemy

// Perks 102, 103 and 104 give 1, 2 and 3 extra speed; any other value gives none.
float perk_speed(int perk) {
    return perk >= 102 && perk <= 104 ? float(perk - 101) : 0;
}

void show_mud(const Scene& scene) {
    if (auto* hint = scene.find<mudshower>()) hint->activatemud();
}

}  // namespace

void Hero_Movement::describe(Schema<Hero_Movement>& schema) {
    schema.field("heroclass", &Hero_Movement::heroclass);
    schema.field("controller", &Hero_Movement::controller);
    schema.field("animator", &Hero_Movement::animator);
    schema.field("CH_SPEED", &Hero_Movement::CH_SPEED);
    schema.field("runspeed", &Hero_Movement::runspeed);
    schema.field("horizontalmove", &Hero_Movement::horizontalmove);
    schema.field("yVelocity", &Hero_Movement::yVelocity);
    schema.field("crouch", &Hero_Movement::crouch);
    schema.field("DashForce", &Hero_Movement::DashForce);
    schema.field("knockback", &Hero_Movement::knockback);
    schema.field("knockback2", &Hero_Movement::knockback2);
    schema.field("walkonenemy", &Hero_Movement::walkonenemy);
    schema.field("JumpForce", &Hero_Movement::JumpForce);
    schema.field("jump", &Hero_Movement::jump);
    schema.field("jump1", &Hero_Movement::jump1);
    schema.field("sec", &Hero_Movement::sec);
    schema.field("shadow", &Hero_Movement::shadow);
    schema.field("coin", &Hero_Movement::coin);
    schema.field("layer", &Hero_Movement::layer);
    schema.field("counter", &Hero_Movement::counter);
    schema.field("scenename", &Hero_Movement::scenename);
    schema.operation("Setcanvas", &Hero_Movement::Setcanvas);
    schema.operation("runandwalk", &Hero_Movement::runandwalk);
    schema.operation("stop", &Hero_Movement::stop);
    schema.operation("SlowAfterFrag", &Hero_Movement::SlowAfterFrag);
    schema.operation("GoRight", &Hero_Movement::GoRight);
    schema.operation("GoLeft", &Hero_Movement::GoLeft);
    schema.operation("CancelWalk", &Hero_Movement::CancelWalk);
    schema.operation("DASHR", &Hero_Movement::DASHR);
    schema.operation("DASHL", &Hero_Movement::DASHL);
    schema.operation("DASHRstarter", &Hero_Movement::DASHRstarter);
    schema.operation("DASHLstarter", &Hero_Movement::DASHLstarter);
    schema.operation("DASHATTACK", &Hero_Movement::DASHATTACK);
    schema.operation("getdown", &Hero_Movement::getdown);
    schema.operation("Tagback", &Hero_Movement::Tagback);
    // These two add the rest of the class to the same schema.
    describe_health(schema);
    describe_abilities(schema);
}

bool Hero_Movement::learned(int node) const {
    return save().get(keys::hero_skill(heroclass, node));
}

bool Hero_Movement::shielded() const {
    return object().layer == layers::shielded;
}

void Hero_Movement::trigger(std::string_view name) const {
    if (animator) animator->set_trigger(name);
}

// The order matters: the bonuses raise starthealth and CH_SPEED, so health and runspeed are copied
// from them afterwards, and Setcanvas shows the health, so it follows both. The last two calls are
// routines that keep running after start has returned.
void Hero_Movement::start() {
    heroclass = selected_hero(save());
    rb = object().get<Rigidbody>();
    add_skill_bonuses();
    add_stone_bonuses();
    health = starthealth;
    runspeed = CH_SPEED;
    shadow.deactivate();
    Setcanvas();
    starter();
    regenerate();
}

void Hero_Movement::Setcanvas() {
    if (heroclass == heroes::garshasp) rage = scene().find_tagged(tags::rage_meter);
    Healthui();
    healthbar = scene().find_tagged(tags::health_bar);
    basecanvas = scene().find_tagged(tags::hud_canvas);
    joystick = scene().find_tagged(tags::joystick);
    jump_btn = scene().find_tagged(tags::jump_button);
}

// Only active objects can be found, so the HUD starts with the jump cover and the drop button switched on.
TimedRoutine Hero_Movement::starter() {
    // Waits a second before the first look and repeats until the HUD canvas is there. Until then
    // jumpdis and jump_dwn have not been looked up.
    do {
        co_await seconds(1);
    } while (!basecanvas || !basecanvas->has_tag(tags::hud_canvas));
    jumpdis = scene().find_tagged(tags::jump_cover);
    jump_dwn = scene().find_tagged(tags::drop_button);
    jumpdis.deactivate();
    jump_dwn.deactivate();
}

void Hero_Movement::add_skill_bonuses() {
    regnatehp = 1;
    // Health and speed add up over the learned nodes, but the regeneration ceiling is replaced:
    // with several such nodes learned, the last one in the list of body_powers counts, not the
    // highest.
    for (const auto& [node, figure, amount] : body_powers(heroclass)) {
        if (!learned(node)) continue;
        switch (figure) {
            case BodyPower::Figure::health: starthealth += float(amount); break;
            case BodyPower::Figure::regeneration_ceiling: regnatehp = amount; break;
            case BodyPower::Figure::speed: CH_SPEED += float(amount); break;
        }
    }
}

void Hero_Movement::add_stone_bonuses() {
    if (save().get(stones::more_speed)) CH_SPEED += 1;
    if (heroclass == heroes::bita && save().get(stones::faster_disk)) Diskspeed += 50;
    if (heroclass == heroes::mahan && save().get(stones::faster_swings) && animator)
        animator->set_number("ANSPEED", 1.15F);
}

// Nothing is read while the game is paused. Without joystick controls the walking speed is left to
// GoRight, GoLeft and CancelWalk.
void Hero_Movement::update() {
    if (clock().time_scale <= 0) return;
    read_ability_buttons();
    read_jump_buttons();
    if (save().get(keys::control_type) == keys::joystick_controls) read_joystick();
    if (animator && controller && rb) {
        animator->set_flag("grounded", controller->m_Grounded);
        animator->set_number("rise", rb->velocity.y);
    }
}

void Hero_Movement::read_jump_buttons() {
    // A landing needs both signs: the shadow, which is on while the hero stands, and jump1, which
    // is 1 once the shortest flight is over. This comes before the shield check, so a hero who
    // raises a shield in the air still loses the jump cover on landing, only without the
    // animation.
    if (shadow && shadow->active_self() && jump1 == 1) {
        jump1 = 0;
        if (!shielded()) trigger("Jumpoff");
        jumpdis.deactivate();
    }
    if (shielded()) return;

    const Input& input = engine().input();
    if (input.button_down(inputs::jump)) {
        save().add(keys::jumps);
        if (rb) rb->add_force({0, JumpForce});
        leave_ground(sec, "jump");
    }
    if (input.button_down(inputs::drop)) {
        if (auto* platform = effector.component<platform_oneway>()) platform->DOWN();
        leave_ground(0.2F, "down");
    }
}

// Setting jump1 late is what keeps the take-off from passing for a landing, since the shadow may
// still be on in the first frames. The jump flag waits for the next physics step.
void Hero_Movement::leave_ground(float shortest_flight, std::string_view animation) {
    jumpdis.activate();
    after(shortest_flight, [this] { jump1 = 1; });
    jump = true;
    trigger(animation);
}

// Only the direction of the stick counts, not how far it is pushed: 0.2 and 1.0 both aim for the
// full runspeed. Below 0.001 the hero halts at once, without smoothing.
void Hero_Movement::read_joystick() {
    const float axis = engine().input().horizontal();
    if (std::abs(axis) < 0.001F) return walk_at(0);
    // Here yVelocity is the smoothing's own memory between frames, not the vertical speed.
    walk_at(smooth_damp(horizontalmove, axis > 0 ? runspeed : -runspeed, yVelocity, 0.002F, clock().delta()));
}

void Hero_Movement::walk_at(float speed) {
    horizontalmove = speed;
    if (animator) animator->set_number("speed", std::abs(speed));
}

// The flag is cleared after one step, so one press gives one jump even if several steps fall into
// a single frame. The lunge repeats every step until its flags go back to f.
void Hero_Movement::fixed_update() {
    if (controller) controller->Move(horizontalmove * physics_step, crouch, jump);
    jump = false;
    if (knockback == "t" || knockback2 == "t") lunge();
}

// Starting each step from rest makes the slide steady, and holds the hero up in mid-air.
void Hero_Movement::lunge() {
    // A heavy attack's 200 takes precedence when both flags are set. Without a facing or a body
    // there is no push, but the timer below still ends the lunge.
    if (const float facing = facing_of(object()); facing != 0 && rb) {
        rb->add_force({facing * (knockback == "t" ? 200.0F : 75.0F), 0});
        rb->velocity = {};
    }
    after(0.25F, [this] { knockback = knockback2 = "f"; });
}

void Hero_Movement::on_collision_stay(Collider& other) {
    SceneObject& touched = other.object();
    const bool one_way = touched.has_tag(tags::one_way_ground);
    // A wall is tagged like the floor, but brushing it must not end a jump.
    const bool standing = !controller || controller->m_Grounded;
    if (standing && (one_way || touched.has_tag(tags::ground))) shadow.activate();
    if (one_way) {
        // Offers the drop button and remembers which platform it should open.
        jump_dwn.activate();
        effector = &touched;
    }
    if (touched.has_tag(tags::mud) && object().layer == layers::enemy) show_mud(scene());
}

// Any contact that ends switches both off, even if the hero still touches the floor; in that case
// on_collision_stay turns them on again.
void Hero_Movement::on_collision_exit(Collider& /*other*/) {
    jump_dwn.deactivate();
    shadow.deactivate();
}

void Hero_Movement::on_trigger_enter(Collider& other) {
    const SceneObject& touched = other.object();
    if (touched.has_tag(tags::coin) && coin) coin->play();
    // Coins ring on any layer, but mud and traps hurt only on the hero layer, so a dashing or
    // shielded hero passes through them unharmed.
    if (object().layer != layers::hero) return;
    if (touched.has_tag(tags::mud)) {
        takedamage(1);
        show_mud(scene());
    }
    if (touched.has_tag(tags::trap)) takedamage(5);
}

// Recomputes the speed from its parts instead of restoring a saved one, so a change of CH_SPEED or
// of the perk takes effect here. A dead hero stays still.
void Hero_Movement::runandwalk() {
    if (has_died_) return;
    runspeed = CH_SPEED + perk_speed(save().get(keys::perk));
    rage_speed_ = 0;
}

// Sets only the allowed speed; horizontalmove follows with the next walk_at.
void Hero_Movement::stop() {
    runspeed = 0;
    rage_speed_ = 0;
    if (auto* sounds = object().get<WalkandRunSND>()) sounds->stop();
}

// Stops at once and gives the speed back after the wait. Siavash is the exception to the shield
// rule because he may attack behind his shield, and each of those swings would otherwise leave him
// standing.
TimedRoutine Hero_Movement::stand_for(float duration) {
    stop();
    co_await seconds(duration);
    // A shield raised in the meantime keeps the hero standing until it is lowered.
    if (!shielded() || heroclass == heroes::siavash) runandwalk();
}

void Hero_Movement::SlowAfterFrag() {
    stand_for(0.4F);
}

// Takes runspeed as it is at the time of the call; a later change does not reach horizontalmove
// until the next call.
void Hero_Movement::GoRight() {
    walk_at(runspeed);
}

void Hero_Movement::GoLeft() {
    walk_at(-runspeed);
}

void Hero_Movement::CancelWalk() {
    walk_at(0);
}

void Hero_Movement::DASHR() {
    dash_sideways(1, 75);
}

void Hero_Movement::DASHL() {
    dash_sideways(-1, 100);
}

// Bita and the heroes who dash at once get their force set here; everyone else keeps the DashForce
// already in the field. With the skill, a base of 1150 and a bonus of 75 make 1225.
void Hero_Movement::dash_sideways(float direction, float skill_bonus) {
    if (heroclass == heroes::bita) {
        DashForce = 1300;
    } else if (dashes_at_once(heroclass)) {
        DashForce = 1150 + (save().get(keys::hero_skill(heroes::omid, 8)) ? skill_bonus : 0);
        if (facing_of(object()) != 0) trigger("dodge");
    }
    if (auto* sounds = object().get<WalkandRunSND>()) sounds->dashsound();
    push_dash(direction);
}

// Bita's dash comes in two parts: this one only plays the move, and the push follows when DASHR is
// called.
void Hero_Movement::DASHRstarter() {
    if (heroclass == heroes::bita) trigger("dodgeR");
}

void Hero_Movement::DASHLstarter() {
    if (heroclass == heroes::bita) trigger("dodgeL");
}

// The dash goes where the hero faces. With a facing of 0 there is no push, yet the dash is still
// counted and the evasion still starts.
void Hero_Movement::DASHATTACK() {
    if (heroclass == heroes::bita) DashForce = 950;
    push_dash(facing_of(object()));
}

void Hero_Movement::push_dash(float direction) {
    save().add(keys::dashes);
    knockback = knockback2 = "f";  // a lunge would swallow the push
    if (rb) rb->add_force({direction * DashForce, 0});
    if (controller) controller->coast(dash_carry);
    // Facing right (1) and dashing left (-1) gives -1, so the backward flag is set; a facing of 0
    // counts as forward.
    if (animator) animator->set_flag("backward", direction * facing_of(object()) < 0);
    getdown();
}

// The evading layer is what spares the hero from mud and traps in on_trigger_enter. Tagback has to
// follow, as it ends the evasion and switches walkonenemy back on.
void Hero_Movement::getdown() {
    walkonenemy.deactivate();
    object().layer = layers::evading;
    Tagback();
}

// The evasion lasts a full second, well beyond the 0.22 seconds that the dash itself carries. The
// hero layer is set whatever the layer was before.
TimedRoutine Hero_Movement::Tagback() {
    co_await seconds(1);
    walkonenemy.activate();
    object().layer = layers::hero;
}

}  // namespace razmgah
