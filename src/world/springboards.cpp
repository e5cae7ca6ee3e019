/*
 * Trigger contacts set the upward velocity of the player's body: a springboard in one jump, an
 * updraft bit by bit up to its speed.
 */
#include "world/springboards.hpp"

#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"

namespace razmgah {
namespace {

constexpr float rising_speed = 1;
constexpr float lift = 100;  // an acceleration that catches a long fall within two units

}  // namespace

void Springboard::describe(Schema<Springboard>& schema) {
    schema.field("height", &Springboard::height);
    schema.field("on_bounce", &Springboard::on_bounce);
}

void Springboard::on_trigger_stay(Collider& other) {
    Rigidbody* body = other.body();
    // A throw faster than this limit ends the condition, so the next contact step does not throw
    // again.
    if (!is_player(other) || !body || body->velocity.y > rising_speed) return;
    const float gravity = -engine().physics().gravity.y * body->gravity_scale;
    // Under a gravity of 10, a height of 5 gives sqrt(2 * 10 * 5) = 10. An upward pull would make
    // the product negative, so it is held at 0 before the root.
    body->velocity.y = std::sqrt(std::max(2 * gravity * height, 0.0F));
    on_bounce.fire();
}

void Updraft::describe(Schema<Updraft>& schema) {
    schema.field("speed", &Updraft::speed);
}

void Updraft::on_trigger_stay(Collider& other) {
    Rigidbody* body = other.body();
    if (!is_player(other) || !body || body->velocity.y > speed) return;
    body->velocity.y = std::min(body->velocity.y + lift * physics_step, speed);
}

}  // namespace razmgah
