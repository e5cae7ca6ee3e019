// playermovement's start, its joystick and buttons, and its steps over the ground.
#include "fighter/player_movement.hpp"

#include <utility>

#include "fighter/effect_spawner.hpp"
#include "fighter/weapon_display.hpp"
#include "heroes/ground_mover.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/log.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/layers.hpp"
#include "shell/sound.hpp"
#include "shell/tags.hpp"
#include "world/signs.hpp"

namespace razmgah {
namespace {

constexpr float run_threshold = 0.4F;  // a push of the joystick from here on runs
constexpr float walk_limit = 0.3999F;  // and up to here walks; between the two nothing moves
// A push weaker than this counts as a joystick at rest, in the walk-only mode as well as in the
// normal one.
constexpr float least_push = 0.001F;
constexpr float run_smoothing = 0.18F;    // seconds
constexpr float walk_smoothing = 0.002F;  // seconds
constexpr float seconds_between_death_sounds = 5;

// The scenes where the fighter is at home, and a little quicker.
constexpr std::string_view home_scenes[] = {"camp", "newmode"};

// The potions behind a speed boost, in the order in which they run out.
struct SpeedPotion {
    TextKey key;
    float seconds;
};
constexpr SpeedPotion speed_potions[] = {
    {keys::large_speed_potion, 180},
    {keys::medium_speed_potion, 120},
    {keys::small_speed_potion, 60},
};

// The melee classes that have a machine of their own, in the order in which they are tested. No shop writes the flag of
// magic sword 6, whose machine is the spear's: the spear (magic sword 3) is that weapon, and takes the machine too.
struct ClassMachine {
    FlagKey flag;
    // A pointer to member: the table names the field, and the string is read from the fighter
    // itself when the machine is applied.
    std::string playermovement::*machine;
};
constexpr ClassMachine classes_with_machines[] = {
    {keys::carries_big_weapon, &playermovement::animatorcontroller},
    {keys::carries_knife, &playermovement::animatorcontroller1},
    {keys::carries_magic_sword(0), &playermovement::animatorcontroller2},
    {keys::carries_magic_sword(1), &playermovement::animatorcontroller3},
    {keys::carries_magic_sword(2), &playermovement::animatorcontroller4},
    {keys::carries_magic_sword(6), &playermovement::animatorcontroller5},
    {keys::carries_magic_sword(3), &playermovement::animatorcontroller5},
};
constexpr FlagKey big_guns[] = {keys::carries_shotgun, keys::carries_blunderbuss, keys::carries_musket};

// The HUD that `Setcanvas` binds, in the order of the look-ups.
struct HudPart {
    std::string_view tag;
    // Setcanvas writes the object it finds through this pointer, so a new HUD part needs only a
    // new row in the table below.
    Ref<SceneObject> playermovement::*field;
};
constexpr HudPart hud_parts[] = {
    {tags::sword_hud, &playermovement::basecanvas},       {tags::gun_hud, &playermovement::aimcanvas},
    {tags::fighter_jump_cover, &playermovement::jumpdis}, {tags::sword_cover, &playermovement::swandshdis},
    {tags::gun_cover, &playermovement::gundis},           {tags::hold_hud, &playermovement::carrycanvas},
    {tags::health_bar, &playermovement::healthbar},       {tags::fighter_joystick, &playermovement::joystick},
    {tags::magazine_bar, &playermovement::imgbltfill},    {tags::fighter_jump_button, &playermovement::jump_btn},
    {tags::climb_hud, &playermovement::climbcanvas},
};

// The three buttons that take a weapon in hand.
enum Hand { melee, secondary, grenade };
// Indexed by Hand, so both must keep the same order.
constexpr std::string_view hand_buttons[] = {"WEP1", "WEP2", "WEPF"};

bool is_bow(int secondary_weapon) {
    return secondary_weapon >= 4 && secondary_weapon <= 7;
}

// A weapon is a sprite of its own, or slots of the figure in a holder.
void set_alpha(const Ref<SceneObject>& object, float alpha) {
    // An object may have either component, both or none; an unset object is left alone, as neither
    // look-up yields anything.
    if (auto* sprite = object.component<SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* holder = object.component<RigSlotHolder>()) holder->set_alpha(alpha);
}

}  // namespace

// The fields and operations of health, moves and guns are added by the three calls at the end, so
// one schema covers the whole class.
void playermovement::describe(Schema<playermovement>& schema) {
    schema.field("runspeed", &playermovement::runspeed);
    schema.field("walkspeed", &playermovement::walkspeed);
    schema.field("addedrunspeed", &playermovement::addedrunspeed);
    schema.field("addedwalkspeed", &playermovement::addedwalkspeed);
    schema.field("runner", &playermovement::runner);
    schema.field("walkonly", &playermovement::walkonly);
    schema.field("horizontalmove", &playermovement::horizontalmove);
    schema.field("horizontalmove1", &playermovement::horizontalmove1);
    schema.field("yVelocity", &playermovement::yVelocity);
    schema.field("jump", &playermovement::jump);
    schema.field("JumpForce", &playermovement::JumpForce);
    schema.field("jump1", &playermovement::jump1);
    schema.field("crouch", &playermovement::crouch);
    schema.field("knockback", &playermovement::knockback);
    schema.field("knockback2", &playermovement::knockback2);
    schema.field("scenename", &playermovement::scenename);
    schema.field("rb", &playermovement::rb);
    schema.field("controller", &playermovement::controller);
    schema.field("animator", &playermovement::animator);
    schema.field("shadow", &playermovement::shadow);
    schema.field("backweapon", &playermovement::backweapon);
    schema.field("weapon1", &playermovement::weapon1);
    schema.field("weapon1_1", &playermovement::weapon1_1);
    schema.field("weapon2", &playermovement::weapon2);
    schema.field("fragbase", &playermovement::fragbase);
    schema.field("defanimatcontroller", &playermovement::defanimatcontroller);
    schema.field("animatorcontroller", &playermovement::animatorcontroller);
    schema.field("animatorcontroller1", &playermovement::animatorcontroller1);
    schema.field("animatorcontroller2", &playermovement::animatorcontroller2);
    schema.field("animatorcontroller3", &playermovement::animatorcontroller3);
    schema.field("animatorcontroller4", &playermovement::animatorcontroller4);
    schema.field("animatorcontroller5", &playermovement::animatorcontroller5);
    schema.field("nowep", &playermovement::nowep);
    schema.field("dead", &playermovement::dead);
    schema.field("deadsnd", &playermovement::deadsnd);
    schema.field("basecanvas", &playermovement::basecanvas);
    schema.field("aimcanvas", &playermovement::aimcanvas);
    schema.field("jumpdis", &playermovement::jumpdis);
    schema.field("swandshdis", &playermovement::swandshdis);
    schema.field("gundis", &playermovement::gundis);
    schema.field("carrycanvas", &playermovement::carrycanvas);
    schema.field("healthbar", &playermovement::healthbar);
    schema.field("joystick", &playermovement::joystick);
    schema.field("jump_btn", &playermovement::jump_btn);
    schema.field("climbcanvas", &playermovement::climbcanvas);
    schema.field("imgbltfill", &playermovement::imgbltfill);
    schema.operation("runandwalk", &playermovement::runandwalk);
    schema.operation("stop", &playermovement::stop);
    schema.operation("CLIMBSTART", &playermovement::CLIMBSTART);
    schema.operation("CallAudio", &playermovement::CallAudio);
    schema.operation("RandomSoundness", &playermovement::RandomSoundness);
    schema.operation("Setcanvas", &playermovement::Setcanvas);
    describe_health(schema);
    describe_moves(schema);
    describe_guns(schema);
}

// Being shielded is read from the object's layer and kept in no flag. While it holds, read_jump
// refuses a jump and land leaves out its landing animation.
bool playermovement::shielded() const {
    return object().layer == layers::shielded;
}

void playermovement::start() {
    if (save().get(keys::carries_magic_sword(3)) && weapon1_1) weapon1_1->scale = {1.2F, 1.25F};
    // Must be set before runandwalk is called below, which compares it with the home scenes to
    // grant their bonus.
    scenename = scene().name();
    read_shield_points();
    bloodeffect = scene().find_tagged(tags::blood_effect);
    rage = scene().find_tagged(tags::rage_meter);
    // Both start from the same saved value, so the first runandwalk finds no difference and leaves
    // starthealth as it is.
    starthealth = saved_health_ = save().get(keys::fighter_health);
    fill_magazines();
    regnatehp += 20;
    RegenerateHealth();
    health = starthealth;
    shadow.deactivate();
    rb = object().get<Rigidbody>();
    CallAudio();
    runandwalk();
    starter();
    apply_melee_machine(nowep == "f");
    apply_weight_rule();
}

// At the start a fighter without weapons keeps its machine; taking the melee weapon in hand asks nothing of that.
void playermovement::apply_melee_machine(bool armed) {
    for (const auto& [flag, machine] : classes_with_machines) {
        if (!save().get(flag)) continue;
        // The first class whose flag is set decides, and the search ends there even when nothing
        // is applied: a runner, an unarmed fighter or an empty machine name keeps the current
        // machine instead of trying a later row.
        if (runner != "t" && armed && animator && !(this->*machine).empty()) animator->use_machine(this->*machine);
        return;
    }
}

// Sets the animation pace by weight: 12 gives 1.1, 18 gives 1.05, 25 gives 1, and from 30 on it is
// 0.85. Each upper bound but the first is exclusive, so exactly 15 still counts as light while
// exactly 20 falls to pace 1.
void playermovement::apply_weight_rule() {
    const float weight = save().get(keys::total_weight);
    float pace = 0.85F;
    if (weight <= 15) {
        pace = 1.1F;
        // Added on top of the field's present value, so this method belongs in start alone: a
        // second call would add another 200.
        DashForce += 200;
    } else if (weight < 20) {
        pace = 1.05F;
    } else if (weight < 30) {
        pace = 1;
    }
    if (animator) animator->set_number("ANSPEED", pace);
}

// Sets both speeds afresh from the save and then adds the bonuses, so repeated calls do not pile
// them up. A boosted fighter in a home scene gets 60 + 20 on the run and 25 + 10 on the walk. Call
// it after a change to anything it reads, and to undo stop().
void playermovement::runandwalk() {
    // Only a change of the saved maximum is taken over: what a potion has added since the start stays.
    const float saved_health = save().get(keys::fighter_health);
    // The exchange stores the new saved maximum and returns the old one, leaving only the change
    // to add. If starthealth is 110 and the saved value goes from 100 to 120, the result is 130,
    // and the next call adds nothing.
    starthealth += saved_health - std::exchange(saved_health_, saved_health);
    runspeed = save().get(keys::fighter_speed);
    walkspeed = save().get(keys::fighter_walk_speed);
    // The speeds were just overwritten, so the shares recorded here no longer belong to them and
    // must go back to zero as well.
    rage_run_ = rage_walk_ = 0;
    if (save().get(keys::speed_boost) == keys::potion_on) {
        runspeed += 60;
        walkspeed += 25;
        speedlose();
    }
    if (runner == "t") {
        runspeed += float(addedrunspeed);
        walkspeed += float(addedwalkspeed);
    }
    if (std::find(std::begin(home_scenes), std::end(home_scenes), scenename) != std::end(home_scenes)) {
        runspeed += 20;
        walkspeed += 10;
    }
}

// Waits out the potions one after another, not side by side. With the medium and the small one on,
// the medium is marked as run out after 120 seconds, the small one after 60 more, and only then
// does the boost end.
TimedRoutine playermovement::speedlose() {
    for (const auto& [key, duration] : speed_potions) {
        if (save().get(key) != keys::potion_on) continue;
        co_await seconds(duration);
        // Marked before the test below, or this potion would count itself as still running and the
        // boost would not end here.
        save().set(key, keys::potion_run_out);
        // A potion bought since, or a larger one bought before, still runs: the boost lasts as long as the last.
        if (std::any_of(std::begin(speed_potions), std::end(speed_potions),
                        [this](const SpeedPotion& potion) { return save().get(potion.key) == keys::potion_on; }))
            continue;
        // The boost must be off in the save before runandwalk reads it; otherwise the bonus would
        // be added once more and another wait begun.
        save().set(keys::speed_boost, keys::potion_run_out);
        runandwalk();
    }
}

// The zeros last only until the next runandwalk, which reads the speeds from the save again. With
// them the joystick still works, but its target speed is zero.
void playermovement::stop() {
    runspeed = 0;
    walkspeed = 0;
    rage_run_ = rage_walk_ = 0;
    if (auto* sounds = object().get<WalkandRunSND>()) sounds->stop();
}

void playermovement::CLIMBSTART() {
    // These are the parts bound by Setcanvas. The loop goes over pointers, so it works on the
    // fighter's own references and not on copies.
    for (const auto* part : {&joystick, &jump_btn, &aimcanvas, &basecanvas, &carrycanvas}) part->deactivate();
    climbcanvas.activate();
}

// Together with RandomSoundness this forms a chain that renews itself: every five seconds a new
// clip is put into the source that Die plays, so the cry is already chosen when death comes.
void playermovement::CallAudio() {
    after(seconds_between_death_sounds, [this] { RandomSoundness(); });
}

void playermovement::RandomSoundness() {
    // Returning here also ends the chain, since the next call is arranged only at the bottom.
    if (deadsnd.empty()) return;
    if (dead) dead->clip = random().pick(deadsnd);
    CallAudio();
}

// Only active objects are found: a part of the HUD that is hidden now stays unbound for the scene.
void playermovement::Setcanvas() {
    for (const auto& [tag, field] : hud_parts) {
        this->*field = scene().find_tagged(tag);
        if (!(this->*field)) log_debug("the fighter finds no active HUD part tagged {}", tag);
    }
    // Set even when some parts were not found. It opens update, which does nothing before this, so
    // code that uses a HUD part must still cope with an unset one.
    hud_bound_ = true;
}

// Looks once a second until Setcanvas has bound the sword HUD, then hides the three covers. They
// cannot be hidden from the outset: Setcanvas finds only active objects, and a hidden cover would
// stay unbound.
TimedRoutine playermovement::starter() {
    do {
        co_await seconds(1);
    } while (!basecanvas || !basecanvas->has_tag(tags::sword_hud));
    jumpdis.deactivate();
    gundis.deactivate();
    swandshdis.deactivate();
}

// Runs once a frame. Input is only collected here, in horizontalmove, horizontalmove1 and jump;
// fixed_update hands these to the controller at the pace of the physics.
void playermovement::update() {
    if (!hud_bound_) return;
    show_health();
    land();
    read_joystick();
    read_jump();
    read_weapon_buttons();
    read_fire_buttons();
    check_magazine();
}

void playermovement::show_health() const {
    // The bar takes a share of the maximum: health 75 with starthealth 100 fills it to 0.75.
    if (auto* bar = healthbar.component<Image>()) bar->set_fill_amount(health / starthealth);
}

// Two conditions must hold: the gun panel is shown on the HUD and one of the big guns is carried.
// A carried gun alone does not change the stance.
bool playermovement::big_gun_stance() const {
    const SceneObject* guns = aimcanvas ? aimcanvas->find_below("ALLGUN") : nullptr;
    if (!guns || !guns->active_self()) return false;
    return std::any_of(std::begin(big_guns), std::end(big_guns),
                       [this](const FlagKey& key) { return save().get(key); });
}

// Turns the push into two channels, horizontalmove for running and horizontalmove1 for walking. A
// push of 0.6 steers the first towards runspeed and clears the second; one of -0.2 clears the
// first and steers the second towards -walkspeed. Below least_push both are zero. How far the
// stick is pushed picks the gait, not the speed within it.
void playermovement::read_joystick() {
    const float push = engine().input().horizontal();
    const float step = clock().delta();
    // Any value but "f" means walking only. The walk then goes through horizontalmove, at
    // walkspeed whatever the strength of the push, and the run threshold is not consulted.
    if (walkonly != "f") {
        // The walk channel would go on pushing at whatever it held when the mode began.
        horizontalmove1 = 0;
        horizontalmove = std::abs(push) >= least_push ? smooth_damp(horizontalmove, push > 0 ? walkspeed : -walkspeed,
                                                                    yVelocity, walk_smoothing, step)
                                                      : 0;
        if (animator) animator->set_number("walk", std::abs(horizontalmove));
        return;
    }
    if (std::abs(push) >= run_threshold) {
        horizontalmove = smooth_damp(horizontalmove, push > 0 ? runspeed : -runspeed, yVelocity, run_smoothing, step);
    } else {
        // Set to zero at once and not smoothed out, so the fighter stops running as soon as the
        // push falls below the threshold.
        horizontalmove = 0;
    }
    // Asked once and used for both halves below, so the run and walk parameters of a frame belong
    // to the same stance.
    const bool stance = big_gun_stance();
    if (animator) {
        animator->set_flag("holdbiggun", stance);
        // The big-gun stance has parameters of its own, "speedr" and "walkr". The absolute value
        // is passed because the machine needs the pace, not the direction.
        animator->set_number(stance ? "speedr" : "speed", std::abs(horizontalmove));
    }
    const float walking = std::abs(push);
    if (walking >= least_push && walking <= walk_limit) {
        horizontalmove1 =
            smooth_damp(horizontalmove, push > 0 ? walkspeed : -walkspeed, yVelocity, walk_smoothing, step);
    } else {
        horizontalmove1 = 0;
    }
    if (animator) {
        animator->set_flag("holdbiggun", stance);
        animator->set_number(stance ? "walkr" : "walk", std::abs(horizontalmove1));
    }
}

// The first frame on the ground once the jump is old enough ends it and uncovers the button.
void playermovement::land() {
    // The shadow doubles as the sign of standing on the ground: the collision handlers show and
    // hide it. jump1 becomes 1 only some time after the press; without that wait, the frames in
    // which the feet have not yet left the ground would end the jump immediately.
    if (!shadow || !shadow->active_self() || jump1 != 1) return;
    // Cleared first of all, so a landing is handled once and not again in every frame spent on the
    // ground.
    jump1 = 0;
    if (!shielded() && animator) animator->set_trigger("Jumpoff");
    if (auto* dust = scene().find<effectonland>()) dust->Show();
    jumpdis.deactivate();
}

void playermovement::read_jump() {
    if (!engine().input().button_down(inputs::jump) || shielded()) return;
    // The cover goes over the jump button here and stays until land takes it away.
    jumpdis.activate();
    save().add(keys::jumps);
    LateCall();
    // Kept until the next fixed_update passes it on. Frames and physics steps do not coincide, so
    // a press must outlast the frame in which it was read.
    jump = true;
    if (rb) rb->add_force({0, JumpForce});
    if (animator) animator->set_trigger("jump");
}

// Marks the jump as old enough to be ended by a landing, once sec seconds have passed since the
// press.
TimedRoutine playermovement::LateCall() {
    co_await seconds(sec);
    jump1 = 1;
}

void playermovement::read_weapon_buttons() {
    // If several buttons go down in one frame, each is carried out in turn and the last one stays:
    // secondary over melee, grenade over both.
    for (int hand = melee; hand <= grenade; ++hand) {
        if (engine().input().button_down(hand_buttons[hand])) take_in_hand(hand);
    }
}

// Brings everything that depends on the weapon in hand into line: the saved choice, the machine,
// the weapon on the back and the three models. Each part is set for every hand, so it does not
// matter which weapon was held before.
void playermovement::take_in_hand(int hand) {
    save().set(keys::fighter_main_weapon, hand == melee ? "t" : "f");
    if (hand == melee) {
        // Passes true whatever nowep says, because pressing this button puts the weapon in hand.
        apply_melee_machine(true);
        if (save().get(keys::carries_pistol) && animator) animator->set_trigger("AIMOFF");
    } else if (animator && !defanimatcontroller.empty()) {
        // The secondary weapon and the grenade share the default machine, so the melee class's own
        // one has to be replaced.
        animator->use_machine(defanimatcontroller);
    }
    // Hidden only while the secondary weapon is in hand.
    backweapon.set_active(hand != secondary);
    // The melee weapon is made transparent, not deactivated, so its object stays active while
    // another weapon is used.
    set_alpha(weapon1, hand == melee ? 1 : 0);
    set_alpha(weapon1_1, hand == melee ? 1 : 0);
    // A bow is drawn and put away by its model, which stays out.
    if (hand == secondary) weapon2.activate();
    // Anything but a bow vanishes when it is not in hand. A bow skips this and is told to draw or
    // put itself away instead, so its object must remain active.
    if (!is_bow(save().get(keys::secondary_weapon))) {
        if (hand != secondary) weapon2.deactivate();
    } else if (auto* bow = weapon2.component<weaponshow_ingame>()) {
        if (hand == secondary) {
            bow->bowon();
        } else {
            bow->bowoff();
        }
    }
    fragbase.set_active(hand == grenade);
}

// Both channels go to the controller in every step, each scaled from a speed per second to the
// length of one physics step. An idle channel passes zero.
void playermovement::fixed_update() {
    if (controller) {
        controller->Move(horizontalmove * physics_step, crouch, jump);
        controller->Move(horizontalmove1 * physics_step, crouch, jump);
    }
    // Cleared only after both moves have seen it, so one press lasts for a single physics step.
    jump = false;
    if (knockback == "t" || knockback2 == "t") lunge();
}

// Called in every physics step while either flag is "t", until KNOCKBACKRESET clears them. If both
// are set, knockback wins and the push is 400, not 250.
void playermovement::lunge() {
    const float push = knockback == "t" ? 400.0F : 250.0F;
    // A facing of zero has no direction to push in, so the body is left untouched; the reset below
    // is started all the same, or the flags would never clear.
    if (const float facing = facing_of(object()); facing != 0 && rb) {
        rb->add_force({facing * push, 0});
        rb->velocity = {};
    }
    KNOCKBACKRESET();
}

void playermovement::on_collision_stay(Collider& other) {
    // Repeated for as long as the contact lasts, which restores the shadow if leaving some other
    // collider has just hidden it.
    if (other.object().has_tag(tags::ground)) shadow.activate();
}

void playermovement::on_collision_exit(Collider& /*other*/) {
    shadow.deactivate();
}

// Entering a hover zone covers the sword, gun and jump buttons, and on_trigger_exit uncovers the
// same three. The two lists must match, or a button would stay covered after the zone is left.
void playermovement::on_trigger_enter(Collider& other) {
    const SceneObject& touched = other.object();
    if (touched.has_tag(tags::hover)) {
        for (const auto* cover : {&swandshdis, &gundis, &jumpdis}) cover->activate();
        if (auto* sounds = object().get<WalkandRunSND>()) play(sounds->hoversnd.get());
        if (animator) animator->set_trigger("hover");
    }
    // The hint is tied to the fighter's normal layer, so a fighter on another layer, such as the
    // shielded one, walks into mud without it.
    if (touched.has_tag(tags::mud) && object().layer == layers::fighter) {
        if (auto* hint = scene().find<mudshower>()) hint->activatemud();
    }
}

void playermovement::on_trigger_exit(Collider& other) {
    if (!other.object().has_tag(tags::hover)) return;
    for (const auto* cover : {&swandshdis, &gundis, &jumpdis}) cover->deactivate();
    const SceneObject* guns = aimcanvas ? aimcanvas->find_below("ALLGUN") : nullptr;
    // The rifle pose needs the gun panel to be shown and the shotgun to be carried; in all other
    // cases, an unbound aimcanvas included, the plain idle follows.
    const bool rifle = guns && guns->active_self() && save().get(keys::carries_shotgun);
    if (animator) animator->set_trigger(rifle ? "idlerifle" : "idle");
}

}  // namespace razmgah
