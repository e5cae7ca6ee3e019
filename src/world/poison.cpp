/*
 * Hurts each hero found around attackpoint once at the start and then after every poisontickrate
 * seconds, through the same Attack() that content can also call by itself.
 */
#include "world/poison.hpp"

#include "heroes/hero_movement.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/schema.hpp"
#include "shell/contacts.hpp"

namespace razmgah {

void poisondmg::describe(Schema<poisondmg>& schema) {
    schema.field("playerlayers", &poisondmg::playerlayers);
    schema.field("attackpoint", &poisondmg::attackpoint);
    schema.field("poisontickrate", &poisondmg::poisontickrate);
    schema.field("attackrange", &poisondmg::attackrange);
    schema.field("attackdamage", &poisondmg::attackdamage);
    schema.operation("Attack", &poisondmg::Attack);
    // Both names start a further beat, and beats add up: with two running, a hero in the circle
    // takes attackdamage twice per poisontickrate.
    schema.operation("PosionGas", &poisondmg::UpdatePois);
    schema.operation("UpdatePois", &poisondmg::UpdatePois);
}

void poisondmg::start() {
    Attack();
    PosionGas();
}

void poisondmg::Attack() {
    for (auto* hero : victims_within<Hero_Movement>(attackpoint, attackrange, playerlayers)) {
        hero->takedamagemohit(attackdamage);
    }
}

TimedRoutine poisondmg::PosionGas() {
    while (true) {
        // The wait comes first because start() has already struck once.
        co_await seconds(poisontickrate);
        Attack();
    }
}

}  // namespace razmgah
