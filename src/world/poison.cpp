#include "world/poison.hpp"

#include "heroes/hero_movement.hpp"
#include "platform/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

void poisondmg::describe(Schema<poisondmg>& schema) {
    schema.field("playerlayers", &poisondmg::playerlayers);
    schema.field("attackpoint", &poisondmg::attackpoint);
    schema.field("poisontickrate", &poisondmg::poisontickrate);
    schema.field("attackrange", &poisondmg::attackrange);
    schema.field("attackdamage", &poisondmg::attackdamage);
    schema.operation("Attack", &poisondmg::Attack);
    schema.operation("PosionGas", &poisondmg::UpdatePois);
    schema.operation("UpdatePois", &poisondmg::UpdatePois);
}

void poisondmg::start() {
    Attack();
    PosionGas();
}

void poisondmg::Attack() {
    if (!attackpoint) return;
    const Vec2 center = attackpoint->world_position();
    for (const Collider* collider : engine().physics().overlap_circle(center, attackrange, playerlayers)) {
        if (auto* hero = collider->object().get<Hero_Movement>()) hero->takedamagemohit(attackdamage);
    }
}

TimedRoutine poisondmg::PosionGas() {
    while (true) {
        co_await seconds(poisontickrate);
        Attack();
    }
}

}  // namespace razmgah
