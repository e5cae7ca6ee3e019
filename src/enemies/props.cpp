/*
 * Breakable things lose health to blows, or break at the player's touch when marked for it, and
 * both paths end in one death. That death hides what was drawn, pays the reward chosen by
 * `enemylife`, leaves a death object behind and destroys the thing. Puzzle pots take their own
 * path, where the puzzle manager judges the colour.
 */
#include "enemies/props.hpp"

#include <utility>

#include "enemies/kill_rewards.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/image.hpp"
#include "shell/contacts.hpp"
#include "world/puzzles.hpp"

namespace razmgah {

void enemyobject::describe(Schema<enemyobject>& schema) {
    schema.field("have_parent", &enemyobject::have_parent);
    schema.field("deadbl", &enemyobject::deadbl);
    schema.field("enemylife", &enemyobject::enemylife);
    schema.field("type", &enemyobject::type);
    schema.field("world", &enemyobject::world);
    schema.field("pzltype", &enemyobject::pzltype);
    schema.field("pzlmng", &enemyobject::pzlmng);
    schema.field("uiindicator", &enemyobject::uiindicator);
    schema.field("OnPlayerTouch", &enemyobject::OnPlayerTouch);
    schema.field("starthealth", &enemyobject::starthealth);
    schema.field("health", &enemyobject::health);
    schema.field("blooddecal", &enemyobject::blooddecal);
    schema.field("POISON_PZL", &enemyobject::POISON_PZL);
    schema.field("deathobject", &enemyobject::deathobject);
    schema.field("healthbar", &enemyobject::healthbar);
    schema.field("healthbarbg", &enemyobject::healthbarbg);
    schema.field("hit", &enemyobject::hit);
    schema.field("on_wound", &enemyobject::on_wound);
    schema.operation("takedamage", &enemyobject::takedamage);
    schema.operation("Die", &enemyobject::Die);
}

void enemyobject::on_trigger_enter(Collider& other) {
    if (OnPlayerTouch == "t" && is_player(other)) Die();
}

// Damage reaches the bar as a fraction of the full value: 30 from a `starthealth` of 100 leaves 70
// and a fill of 0.7. The wound event fires before the death check, so its listeners also hear the
// final blow.
void enemyobject::takedamage(int damage) {
    play(hit);
    health -= float(damage);
    if (uiindicator == "t" && healthbar) healthbar->set_fill_amount(health / starthealth);
    on_wound.fire();
    if (health <= 0) Die();
}

void enemyobject::Die() {
    // Sets the flag and reads its old value in one step, before anything else happens, so a second
    // call cannot pay the reward twice.
    if (std::exchange(deadbl, true)) return;
    if (auto* sprite = object().get_in_parents<SpriteRenderer>(); sprite && have_parent == "t") {
        sprite->set_enabled(false);
    }
    for (Image* bar : {healthbar.get(), healthbarbg.get()}) {
        if (bar && uiindicator == "t") bar->set_enabled(false);
    }
    // The place is read once, while the object still exists, and serves both spawns.
    const Vec2 place = object().world_position();
    if (OnPlayerTouch == "t") scene().spawn(blooddecal, place, float(random().range(0, 240)));
    reward();
    if (auto* collider = object().get<Collider>()) collider->set_enabled(false);
    scene().spawn(deathobject, place);
    object().destroy();
}

// "t" and "secret" give the same experience and differ only in the counting. "puzzle" gives none
// here and leaves its counting to `answer_puzzle`.
void enemyobject::reward() {
    if (enemylife == "t" || enemylife == "secret") give_kill_experience(scene());
    if (enemylife == "t") count_kill(save(), type, world);
    if (enemylife == "secret") count_kind_and_world(save(), type, world);
    if (enemylife == "puzzle") answer_puzzle();
}

void enemyobject::answer_puzzle() {
    // A manager above the pot comes first, and a search of the whole scene is the fallback. With
    // neither, the pot breaks without an answer.
    auto* puzzle = object().get_in_parents<puzzle_manager>();
    if (!puzzle) puzzle = scene().find<puzzle_manager>();
    if (!puzzle) return;
    pzlmng = puzzle->a;
    // Overwrites the slot with its colour, so this must run only once per pot; the guard in `Die`
    // sees to that.
    pzltype = puzzle->colour_in(pzltype);
    if (puzzle->is_hinted(pzltype)) {
        puzzle->ONdone();
        count_kind_and_world(save(), type, world);
    } else {
        scene().spawn(POISON_PZL, object().world_position());
    }
}

}  // namespace razmgah
