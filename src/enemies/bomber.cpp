/*
 * Sets off a blast that hurts the player, melee enemies and ranged enemies around one point. An
 * enemy that explodes goes through `attackstart()`, which burns a fuse before `Attack()`, and is
 * then removed together with its figure. An explosion on its own calls `Attack()` straight from
 * `start()` and lingers briefly before it is destroyed. The player alone is screened by a shield
 * test and a hit latch.
 */
#include "enemies/bomber.hpp"

#include "enemies/melee_attack.hpp"
#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/run.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr int weaker_blasts_perk = 111;
constexpr float perk_relief = 3;
constexpr float explosion_seconds = 2;
constexpr float greatest_damage = 1e9F;  // still fits an int

}  // namespace

void BOMBERCODE::describe(Schema<BOMBERCODE>& schema) {
    schema.field("onlyexplo", &BOMBERCODE::onlyexplo);
    schema.field("igniteTime", &BOMBERCODE::igniteTime);
    schema.field("attackpoint", &BOMBERCODE::attackpoint);
    schema.field("attackrange", &BOMBERCODE::attackrange);
    schema.field("attackdamage", &BOMBERCODE::attackdamage);
    schema.field("pllayers", &BOMBERCODE::pllayers);
    schema.field("enemylayers", &BOMBERCODE::enemylayers);
    schema.field("enemyarrowlayers", &BOMBERCODE::enemyarrowlayers);
    schema.field("en", &BOMBERCODE::en);
    schema.field("plx", &BOMBERCODE::plx);
    schema.field("sec", &BOMBERCODE::sec);
    schema.field("c", &BOMBERCODE::c);
    schema.field("pl", &BOMBERCODE::pl);
    schema.field("deadeffect", &BOMBERCODE::deadeffect);
    schema.field("snd", &BOMBERCODE::snd);
    schema.field("ROOT", &BOMBERCODE::ROOT);
    schema.operation("attackstart", &BOMBERCODE::attackstart);
    schema.operation("Attack", &BOMBERCODE::Attack);
}

void BOMBERCODE::start() {
    if (onlyexplo) Attack();
    if (save().get(keys::perk) == weaker_blasts_perk) attackdamage -= perk_relief;
}

void BOMBERCODE::attackstart() {
    snd.activate();
    // Each call adds its own timer, and a running fuse is not restarted by a later call.
    after(igniteTime, [this] { Attack(); });
}

void BOMBERCODE::Attack() {
    // Further fuses may end after the blast; an object already marked for removal must not explode
    // again.
    if (doomed()) return;
    if (!onlyexplo) scene().spawn(deadeffect, object().world_position());
    // `reaches_player()` reads `pl`, so it has to be looked up before the player is hurt.
    pl = scene().find_tagged(tags::player);

    // Without an attack point the blast is centred on the object itself.
    const SceneObject* center = attackpoint ? attackpoint.get() : &object();
    // All three groups are gathered before anyone is hurt, so whatever the first blow sets in
    // motion cannot change who else is caught.
    const auto players = within_reach(center, attackrange, pllayers);
    const auto melee = victims_within<EnemyBase>(center, attackrange, enemylayers);
    const auto ranged = victims_within<ENEMYARROWMAN>(center, attackrange, enemyarrowlayers);

    if (const StruckPlayer victim = first_player(players)) hurt_player(victim);
    // Converting a float beyond the range of int is undefined, hence the clamp first. The fraction
    // is cut off for enemies only: a blast of 45.7 costs them 45, while the player is dealt the
    // full 45.7.
    const int damage = int(std::clamp(attackdamage, -greatest_damage, greatest_damage));
    for (EnemyBase* enemy : melee) enemy->takedamageEN(damage);
    for (ENEMYARROWMAN* enemy : ranged) enemy->takedamageFRAG(damage);

    if (onlyexplo) {
        object().destroy_after(explosion_seconds);
    } else {
        remove_bomber();
    }
}

bool BOMBERCODE::reaches_player() const {
    // With no tagged player in the scene there is nobody to reach, and the blow is dropped.
    if (!pl) return false;
    return open_to_blows(*pl) || (pl->layer == layers::shielded && en == 1 && plx == 1) || (en == -1 && plx == -1);
}

// The fighter takes a blast as it takes an enemy missile's.
void BOMBERCODE::hurt_player(const StruckPlayer& victim) {
    if (!reaches_player()) {
        log_debug("shield!");
        return;
    }
    // While the latch is shut a blow is ignored, not stored for later; `sec` seconds after a hit
    // it opens again.
    if (c != 0) return;
    if (victim.hero) victim.hero->takedamage(attackdamage);
    if (victim.fighter) victim.fighter->takedamagemohit(attackdamage);
    after(sec, [this] { c = 0; });
    c = 1;
}

void BOMBERCODE::remove_bomber() {
    // The enemy is told of its death while its object still stands; destroying the object comes
    // last. A bomber without a melee enemy component skips this step.
    if (auto* enemy = object().get<EnemyBase>()) enemy->DIEFORBOMBERCODE();
    ROOT.deactivate();
    snd.deactivate();
    object().destroy();
}

}  // namespace razmgah
