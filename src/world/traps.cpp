/*
 * Both traps hurt the fighter through strike(), which searches a circle around the attack point
 * and passes the damage to the playermovement it finds. The falling trap breaks once, on the
 * player, the ground or an enemy, and then destroys itself. The fixed trap runs a cycle held in
 * attacktime: contact arms it, a wait leads to the strike, and a second wait makes it ready again.
 */
#include "world/traps.hpp"

#include "fighter/player_movement.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float broken_lifetime = 0.25F;

// Everything of the fighter's within the trap's circle; `only_tagged` keeps the colliders tagged "Player".
void strike(const SceneObject* point, float range, LayerMask mask, float damage, bool only_tagged) {
    for (const Collider* found : within_reach(point, range, mask)) {
        if (only_tagged && !is_player(*found)) continue;
        // Another collider on the traps' layers, such as an enemy's, is passed over.
        if (auto* fighter = found->object().get<playermovement>()) fighter->takedamage(damage);
    }
}

}  // namespace

void enemytrapdes::describe(Schema<enemytrapdes>& schema) {
    schema.field("attackpoint", &enemytrapdes::attackpoint);
    schema.field("attackrange", &enemytrapdes::attackrange);
    schema.field("enemylayers", &enemytrapdes::enemylayers);
    schema.field("attackdamage", &enemytrapdes::attackdamage);
    schema.field("effect", &enemytrapdes::effect);
    schema.field("effect_copy", &enemytrapdes::effect_copy);
    schema.field("missle", &enemytrapdes::missle);
    schema.field("ondes", &enemytrapdes::ondes);
    schema.operation("Attack", &enemytrapdes::Attack);
}

void enemytrapdes::on_collision_enter(Collider& other) {
    const bool on_fighter = is_player(other);
    // The trap lives on briefly after it breaks, and broken_ keeps a contact in that time from
    // breaking it again. The ondes event below still fires for such a contact.
    if (!broken_ && (on_fighter || other.object().has_tag(tags::ground) || other.object().has_tag(tags::enemy))) {
        if (missle == "f") {
            effect.activate();
            if (on_fighter) Attack();
        } else if (effect_copy) {
            // Without an attack point the copy appears at the trap's own position.
            const Vec2 at = attackpoint ? attackpoint->world_position() : object().world_position();
            effect = scene().spawn(effect_copy, at);
        }
        shatter();
    }
    ondes.fire();
}

void enemytrapdes::Attack() {
    strike(attackpoint, attackrange, enemylayers, float(attackdamage), false);
}

// Collider and sprite go at once, but the object stays for a quarter of a second, so that an
// effect that is its child can still be seen.
void enemytrapdes::shatter() {
    broken_ = true;
    if (auto* circle = object().get<CircleCollider>()) circle->set_enabled(false);
    if (auto* sprite = object().get<SpriteRenderer>()) sprite->set_enabled(false);
    object().destroy_after(broken_lifetime);
}

void enemytrap_sabet::describe(Schema<enemytrap_sabet>& schema) {
    schema.field("sec", &enemytrap_sabet::sec);
    schema.field("attackrange", &enemytrap_sabet::attackrange);
    schema.field("attackdamage", &enemytrap_sabet::attackdamage);
    schema.field("attackpoint", &enemytrap_sabet::attackpoint);
    schema.field("enemylayers", &enemytrap_sabet::enemylayers);
    schema.field("attacktime", &enemytrap_sabet::attacktime);
    schema.field("onstrike", &enemytrap_sabet::onstrike);
    schema.operation("ATTAKFORTRAP", &enemytrap_sabet::ATTAKFORTRAP);
}

// Contacts repeat while something stays on the trap, so attacktime leaves "f" before the routine
// starts; otherwise each contact would start a strike of its own. With a sec of 0.5, a contact at
// 0 strikes at 0.5 and the trap is ready at 1.
void enemytrap_sabet::arm() {
    if (attacktime != "f") return;
    attacktime = "t";
    Attack();
}

TimedRoutine enemytrap_sabet::Attack() {
    co_await seconds(sec);
    // The circle is searched now, after the wait, so a fighter who has left it in time is not
    // hurt.
    strike(attackpoint, attackrange, enemylayers, attackdamage, false);
    onstrike.fire();
    attackreset();
}

TimedRoutine enemytrap_sabet::attackreset() {
    co_await seconds(sec);
    attacktime = "f";
}

// Neither reads nor changes attacktime, so it strikes even while the contact cycle is waiting.
// Unlike that cycle it counts just the colliders tagged as the player.
void enemytrap_sabet::ATTAKFORTRAP() {
    strike(attackpoint, attackrange, enemylayers, attackdamage, true);
    onstrike.fire();
}

}  // namespace razmgah
