// playermovement's dashes, the points of its shield, and what the rage does to its speeds and health.
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/shield_arrows.hpp"
#include "gear/look_applier.hpp"
#include "heroes/buttons.hpp"
#include "heroes/ground_mover.hpp"
#include "platform/animation/animator.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/layers.hpp"
#include "shell/stones.hpp"

namespace razmgah {
namespace {

// The points of each type of shield, and what the body's node 16 adds to them.
struct ShieldPoints {
    int type, points, bonus;
};
constexpr ShieldPoints shield_points[] = {{0, 28, 24}, {1, 38, 22}, {2, 48, 20}, {4, 58, 16}};
constexpr int shield_node = 16;

constexpr float rage_run = 20, rage_walk = 5;   // what the rage adds to the speeds
constexpr float stone_run = 3, stone_walk = 1;  // and stone 5 besides
constexpr float rage_heal = 30;                 // stone 12's heal at the rage's start
constexpr float dash_seconds = 1;               // out of reach

}  // namespace

void playermovement::describe_moves(Schema<playermovement>& schema) {
    schema.field("DashForce", &playermovement::DashForce);
    schema.field("dashplace", &playermovement::dashplace);
    schema.field("dasheffect", &playermovement::dasheffect);
    schema.field("rageeffect", &playermovement::rageeffect);
    schema.field("dashrand", &playermovement::dashrand);
    schema.field("ragerand", &playermovement::ragerand);
    schema.field("rageonoroff", &playermovement::rageonoroff);
    schema.field("shweight", &playermovement::shweight);
    schema.field("shield_dmg_take", &playermovement::shield_dmg_take);
    schema.field("shieldhealth", &playermovement::shieldhealth);
    schema.operation("DASHR", &playermovement::DASHR);
    schema.operation("DASHL", &playermovement::DASHL);
    schema.operation("SHIELD_DMG", &playermovement::SHIELD_DMG);
    schema.operation("RAGEON", &playermovement::RAGEON);
    schema.operation("RAGEOF", &playermovement::RAGEOF);
}

void playermovement::read_shield_points() {
    const int type = save().get(keys::chosen_item(keys::shield_slot));
    for (const auto& [shield_type, points, bonus] : shield_points) {
        if (shield_type != type) continue;
        shield_dmg_take = points + (save().get(keys::body_skill(shield_node)) ? bonus : 0);
        shweight = float(shield_dmg_take);
    }
}

void playermovement::DASHR() {
    dash(1);
}

void playermovement::DASHL() {
    dash(-1);
}

void playermovement::dash(float direction) {
    object().layer = layers::evading;
    save().add(keys::dashes);
    dashrand = random().range(0, 2);
    spawn_at(entry(dasheffect, dashrand), dashplace);
    if (rb) rb->add_force({direction * DashForce, 0});
    if (const float facing = facing_of(object()); facing != 0 && animator)
        animator->set_trigger(facing == direction ? "dodge" : "dodgeback");
    Tagback();
}

// Also after a dash into a bush or behind a raised shield, as the fighter's own layer is what it returns to.
TimedRoutine playermovement::Tagback() {
    co_await seconds(dash_seconds);
    object().layer = layers::fighter;
}

void playermovement::SHIELD_DMG() {
    shield_dmg_take = saturating_add(shield_dmg_take, -1);
    if (auto* bar = shieldhealth.component<Image>()) bar->set_fill_amount(float(shield_dmg_take) / shweight);
    if (shield_dmg_take > 0) return;
    if (auto* button = scene().find<shield>()) button->Reset();
    if (auto* combat = scene().find<playercombat>()) combat->ShieldBroke();
    // The rig's shield turns clear, and so do the arrows stuck in it.
    if (auto* look = scene().find<custom_head>()) look->ShieldBroken();
    if (auto* arrows = scene().find<ArrowOnShield>()) arrows->shieldbroke();
}

void playermovement::RAGEON() {
    rageonoroff = 1;
    float run = rage_run, walk = rage_walk;
    if (save().get(stones::healing_rage)) health += rage_heal;
    if (save().get(stones::stronger_rage)) {
        run += stone_run;
        walk += stone_walk;
    }
    runspeed += run;
    walkspeed += walk;
    rage_run_ += run;
    rage_walk_ += walk;
    ragerand = random().range(0, 3);
    spawn_at(entry(rageeffect, ragerand), dashplace);
}

// Takes back only what the rage still holds of the speeds: a reload or a stop in the meantime has dropped it already.
void playermovement::RAGEOF() {
    rageonoroff = 0;
    runspeed = std::max(runspeed - rage_run_, 0.0F);
    walkspeed = std::max(walkspeed - rage_walk_, 0.0F);
    rage_run_ = rage_walk_ = 0;
}

}  // namespace razmgah
