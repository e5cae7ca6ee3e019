/*
 * Area damage comes in two forms that share one circle and one way of hurting enemies. `FRAGEXPLO`
 * is either a bomb that goes off once after a fuse or a poison cloud that strikes again and again,
 * and saved skills and stones adjust its numbers before the first strike. `MISSLE` strikes once,
 * as soon as it starts, and may hurt fighters too.
 */
#include "fighter/explosions.hpp"

#include "enemies/melee_enemy.hpp"
#include "enemies/props.hpp"
#include "enemies/ranged_enemy.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/selection.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/stones.hpp"

namespace razmgah {

template <class T>
void Blast::describe_circle(Schema<T>& schema) {
    schema.field("attackpoint", &Blast::attackpoint);
    schema.field("attackrange", &Blast::attackrange);
    schema.field("attackdamage", &Blast::attackdamage);
    schema.field("enemylayers", &Blast::enemylayers);
    schema.field("enemyarrowlayers", &Blast::enemyarrowlayers);
}

// Melee and ranged enemies lie on separate layers and are separate classes, so each kind needs its
// own search. Both are then hurt through their common base.
void Blast::hurt_enemies() const {
    for (Enemy* enemy : victims_within<EnemyBase>(attackpoint, attackrange, enemylayers)) {
        enemy->takedamageFRAG(attackdamage);
    }
    for (Enemy* enemy : victims_within<ENEMYARROWMAN>(attackpoint, attackrange, enemyarrowlayers)) {
        enemy->takedamageFRAG(attackdamage);
    }
}

void FRAGEXPLO::describe(Schema<FRAGEXPLO>& schema) {
    describe_circle(schema);
    schema.field("notfrag", &FRAGEXPLO::notfrag);
    schema.field("heroclass", &FRAGEXPLO::heroclass);
    schema.field("destroyTime", &FRAGEXPLO::destroyTime);
    schema.field("igniteTime", &FRAGEXPLO::igniteTime);
    schema.field("poisontickrate", &FRAGEXPLO::poisontickrate);
    schema.field("enemyobjectlayers", &FRAGEXPLO::enemyobjectlayers);
    schema.field("EFFECT", &FRAGEXPLO::EFFECT);
    schema.field("spritebase", &FRAGEXPLO::spritebase);
    schema.field("destroyeffect", &FRAGEXPLO::destroyeffect);
    schema.operation("Attack", &FRAGEXPLO::Attack);
    schema.operation("UpdatePois", &FRAGEXPLO::UpdatePois);
}

void FRAGEXPLO::start() {
    heroclass = selected_hero(save());
    // Replaces any value set in content, and must come before `spread_poison`, which may add to
    // it.
    destroyTime = 8;
    if (notfrag == "ch0") light_fuse();
    if (notfrag == "p") spread_poison();
}

void FRAGEXPLO::light_fuse() {
    // Other heroes keep the fuse, range and damage set in content, and the stone's bonus of 10
    // does not reach them.
    if (heroclass == heroes::barzin || heroclass == heroes::azar) {
        const bool skilled = save().get(keys::hero_skill(heroclass, 2));
        if (heroclass == heroes::barzin) {
            igniteTime = skilled ? 4 : 5;
        } else {
            igniteTime = 2.2F;
            if (skilled) attackrange += 0.25F;
        }
        if (save().get(stones::stronger_bombs)) attackdamage += 10;
    }
    after(igniteTime, [this] { Attack(); });
}

void FRAGEXPLO::spread_poison() {
    const auto skill = [](int node) { return keys::hero_skill(heroes::bahador, node); };
    poisontickrate = save().get(stones::quicker_poison) ? 1.6F : 2;
    for (const FlagKey& key : {skill(2), skill(14), stones::stronger_poison}) {
        // Each of the three adds one point to every tick: a base of 5 becomes 8 with all of them.
        if (save().get(key)) ++attackdamage;
    }
    if (save().get(skill(8))) destroyTime += 2;
    // The first strike is immediate. At a rate of 2 and a life of 8, strikes come at 0, 2, 4 and 6
    // before the end is due at 8.
    Attack();
    object().destroy_after(destroyTime);
    UpdatePois();
}

// Each tick schedules the next one, so a changed `poisontickrate` takes effect from the following
// wait.
void FRAGEXPLO::UpdatePois() {
    after(poisontickrate, [this] {
        Attack();
        UpdatePois();
    });
}

void FRAGEXPLO::Attack() {
    hurt_enemies();
    for (enemyobject* prop : victims_within<enemyobject>(attackpoint, attackrange, enemyobjectlayers)) {
        prop->takedamage(attackdamage);
    }
    // Poison ends here, because its look must last through the coming ticks. A bomb swaps its look
    // for that of the explosion.
    if (notfrag != "ch0") return;
    EFFECT.deactivate();
    if (auto* shell = spritebase.component<SpriteRenderer>()) shell->color.a = 0;
    destroyeffect.activate();
}

void MISSLE::describe(Schema<MISSLE>& schema) {
    describe_circle(schema);
    schema.field("ms", &MISSLE::ms);
    schema.field("playerlayers", &MISSLE::playerlayers);
}

void MISSLE::start() {
    // Raised before anyone is hurt, so the bonus counts for this very strike.
    if (ms == "t" && save().get(keys::magic_sword_skill(4))) attackdamage += 3;
    // The fighters in reach are settled before the enemies are hurt, so nothing that follows from
    // those hits changes who is on the list. It is used only when `ms` is "f".
    const auto fighters = each_victim_within<playermovement>(attackpoint, attackrange, playerlayers);
    hurt_enemies();
    if (ms != "f") return;
    for (playermovement* fighter : fighters) fighter->takedamagemohit(float(attackdamage));
}

}  // namespace razmgah
