/*
 * Bolts are spawned in two ways. `arrowshot` waits for a call to one of its operations and fires
 * from its set places, while the rhythmic shooters run a countdown from their own `update`. They
 * differ in when the countdown may run: the moving one needs only a player to aim its movement at,
 * the staying one may also ask that the player be near.
 */
#include "enemies/shooters.hpp"

#include "enemies/bolts.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr int volley_size = 4;

}  // namespace

void arrowshot::describe(Schema<arrowshot>& schema) {
    schema.field("multiple", &arrowshot::multiple);
    schema.field("projectile", &arrowshot::projectile);
    schema.field("projectile1", &arrowshot::projectile1);
    schema.field("projectile2", &arrowshot::projectile2);
    schema.field("shootplace", &arrowshot::shootplace);
    schema.field("shootplaces", &arrowshot::shootplaces);
    schema.field("enemy_S", &arrowshot::enemy_S);
    schema.operation("shot", &arrowshot::shot);
    schema.operation("shotmultiple", &arrowshot::shotmultiple);
    schema.operation("shotmorethanone", &arrowshot::shotmorethanone);
    schema.operation("shotPIS", &arrowshot::shotPIS);
    schema.operation("heal", &arrowshot::heal);
}

void arrowshot::shot() {
    multiple == "t" ? shotmultiple() : fire(projectile, shootplace);
}

void arrowshot::shotmultiple() {
    for (int place = 0; place < volley_size; ++place) fire_from(place);
}

// The three templates are candidates for a single draw, and the one drawn leaves from
// `shootplace`.
void arrowshot::shotmorethanone() {
    fire(random().pick(std::array{projectile, projectile1, projectile2}), shootplace);
}

void arrowshot::shotPIS() {
    fire_from(1);
}

// The list is taken anew at each call and only its size decides the number of bolts, which all
// start at `shootplace`. With no living enemy nothing is fired.
void arrowshot::heal() {
    enemy_S = living_enemies(scene());
    for (std::size_t left = enemy_S.size(); left > 0; --left) fire(projectile, shootplace);
}

void arrowshot::fire(Template bolt, const SceneObject* place) {
    // Without a place the shot is dropped silently.
    if (place) scene().spawn(bolt, place->world_position());
}

void arrowshot::fire_from(int place) {
    fire(projectile, entry(shootplaces, place));
}

// Defined here because both shooters that use it are described further down; a use from another
// source file would not find the body.
template <class T>
void RhythmicShooter::describe_rhythm(Schema<T>& schema) {
    schema.field("timebtwshot", &RhythmicShooter::timebtwshot);
    schema.field("starttimebwwshot", &RhythmicShooter::starttimebwwshot);
    schema.field("projectile", &RhythmicShooter::projectile);
    schema.field("player", &RhythmicShooter::player);
}

// The frame that brings the timer to zero or below only subtracts, and the bolt leaves at the next
// call. With 0.01 left and a frame of 0.02 the timer goes to -0.01, then the next call fires and
// sets the full pause again, without carrying the overrun over. A timer that starts at 0 fires at
// the first call.
void RhythmicShooter::count_down(const SceneObject* muzzle) {
    if (timebtwshot > 0) {
        timebtwshot -= clock().delta();
        return;
    }
    if (muzzle) scene().spawn(projectile, muzzle->world_position());
    // The pause starts again even when there was no muzzle to fire from.
    timebtwshot = starttimebwwshot;
}

void enemyfire::describe(Schema<enemyfire>& schema) {
    describe_rhythm(schema);
    schema.field("speed", &enemyfire::speed);
    schema.field("stoppingdistance", &enemyfire::stoppingdistance);
    schema.field("retreatdistance", &enemyfire::retreatdistance);
    schema.field("tooloarz", &enemyfire::tooloarz);
}

// With a stopping distance of 6 and a retreat distance of 3, a gap of 8 brings it closer, 4 keeps
// it in place and 2 drives it back. At exactly 6 or 3 neither position nor scale changes.
void enemyfire::update() {
    if (!player) player = scene().find_tagged(tags::player_head_other);
    if (!player) return;
    const Vec2 head = player->world_position();
    const float gap = distance(object().world_position(), head);
    const float step = speed * clock().delta();
    if (gap > stoppingdistance) {
        move_towards(object(), head, step);
    } else if (gap < stoppingdistance && gap > retreatdistance) {
        object().scale = {tooloarz, tooloarz};
    } else if (gap < retreatdistance) {
        // A negative step moves it away from the head, and the negative horizontal scale mirrors
        // it while it retreats.
        move_towards(object(), head, -step);
        object().scale = {-tooloarz, tooloarz};
    }
    count_down(&object());
}

void enemyfirestay::describe(Schema<enemyfirestay>& schema) {
    describe_rhythm(schema);
    schema.field("playershot", &enemyfirestay::playershot);
    schema.field("shotpoint", &enemyfirestay::shotpoint);
    schema.field("angerrange", &enemyfirestay::angerrange);
}

// In "t" mode the countdown stands still while the player is out of range and goes on from where
// it stopped. "f" needs no player at all, and any other value keeps it silent.
void enemyfirestay::update() {
    if (playershot == "f") count_down(shotpoint);
    if (playershot != "t") return;
    if (!player) player = scene().find_tagged(tags::player);
    if (player && distance(object().world_position(), player->world_position()) < angerrange) count_down(shotpoint);
}

void enemySPatackSND::describe(Schema<enemySPatackSND>& schema) {
    schema.field("SPATCKSND", &enemySPatackSND::SPATCKSND);
    schema.operation("SP_SND", &enemySPatackSND::SP_SND);
    schema.operation("SP_SNDRandom", &enemySPatackSND::SP_SNDRandom);
}

void enemySPatackSND::SP_SND() {
    play(SPATCKSND);
}

void enemySPatackSND::SP_SNDRandom() {
    if (random().range(0, 5) == 1) SP_SND();
}

}  // namespace razmgah
