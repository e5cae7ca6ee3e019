/*
 * Each frame an awake guard casts its two lines against the fighter's layer, stores the outcome in
 * `stilldanger` and `seen_reach_`, and stretches the drawn parts to fit. A frame of sight starts
 * LateCallDanger(), which waits and hands over to LateCall(), and that one looks at `stilldanger`
 * again before it goes on to the alarm. The colours change at once in show(), while the wired
 * events wait for late_update(). A mine puts `mine` at 1, which suspends the looking until wake()
 * sets it back to 0. UnseenMark reads the same state from outside to tell whether a guard looks
 * across the fighter without seeing it.
 */
#include "enemies/guards.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/settings.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float blind_seconds = 6.75F;

// The warning time by the story's difficulty; any other value keeps the scene's.
constexpr std::pair<std::string_view, float> warning_seconds[] = {
    {keys::difficulty_easy, 1.9F},
    {keys::difficulty_normal, 1.1F},
    {keys::difficulty_hard, 0.85F},
    {keys::difficulty_very_hard, 0.4F},
};

// The cone's fill, and the veil and the lines over it.
struct LookColours {
    Color cone, veil, lines;
};
// Indexed by the number of a `Look`, so the rows must stay in the order of that enum.
constexpr LookColours look_colours[] = {
    {Color::bytes(255, 255, 255, 20), Color::bytes(255, 244, 214, 56), Color::bytes(255, 244, 214, 150)},  // calm
    {Color::bytes(255, 125, 0, 60), Color::bytes(255, 140, 20, 120), Color::bytes(255, 160, 40, 230)},     // warning
    {Color::bytes(191, 0, 0, 70), Color::bytes(225, 30, 30, 130), Color::bytes(245, 50, 40, 240)},         // danger
    {Color::bytes(0, 0, 0, 0), Color::bytes(0, 0, 0, 0), Color::bytes(0, 0, 0, 0)},                        // blind
};

}  // namespace

void enemywatcher::describe(Schema<enemywatcher>& schema) {
    schema.field("walk", &enemywatcher::walk);
    schema.field("stilldanger", &enemywatcher::stilldanger);
    schema.field("angerrange", &enemywatcher::angerrange);
    schema.field("secdanger", &enemywatcher::secdanger);
    schema.field("sec", &enemywatcher::sec);
    schema.field("mine", &enemywatcher::mine);
    schema.field("castpoint", &enemywatcher::castpoint);
    schema.field("castpoint1", &enemywatcher::castpoint1);
    schema.field("thishappend", &enemywatcher::thishappend);
    schema.field("isfaceleft", &enemywatcher::isfaceleft);
    schema.field("radiossprite", &enemywatcher::radiossprite);
    schema.field("endPos", &enemywatcher::endPos);
    schema.field("endPos1", &enemywatcher::endPos1);
    schema.field("sightlines", &enemywatcher::sightlines);
    schema.field("veil", &enemywatcher::veil);
    schema.field("onwarning", &enemywatcher::onwarning);
    schema.field("ondanger", &enemywatcher::ondanger);
    schema.field("oncalm", &enemywatcher::oncalm);
    schema.field("onblind", &enemywatcher::onblind);
    schema.operation("minechange1", &enemywatcher::minechange1);
    schema.operation("changetonormal", &enemywatcher::changetonormal);
}

// The call of show() paints the parts but fires no event, because `shown_` starts as calm too.
void enemywatcher::start() {
    const std::string difficulty = save().get(keys::difficulty);
    for (const auto& [level, seconds] : warning_seconds) {
        if (difficulty == level) secdanger = seconds;
    }
    show(Look::calm);
}

void enemywatcher::update() {
    // Exactly 1 means facing right; any other scale, such as -1, means left.
    isfaceleft = object().scale.x != 1;
    if (mine == 1) {
        // Set by a mine, or by the scene: either way it wakes by itself.
        if (!waking_) {
            waking_ = true;
            wake(stops_);
        }
        show(Look::blind);
        return;
    }
    // With any value but 0 and 1 the guard does not look, and its colours and `stilldanger` stay
    // as they last were.
    if (mine != 0) return;
    if (CanseePlayer(angerrange)) {
        stilldanger = "t";
        LateCallDanger();
    } else {
        stilldanger = "f";
        show(Look::calm);
    }
    // Something right at the cast point can bring the reach down to 0; the parts keep a width of
    // at least 0.01.
    const float reach = std::max(seen_reach_, 0.01F);
    if (radiossprite) radiossprite->size.x = reach;
    if (veil) veil->size.x = reach;
    for (const Ref<SpriteRenderer>& line : sightlines) {
        if (line) line->size.x = reach;
    }
}

// Look may change more than once within a frame, for instance to warning and then to danger.
// Comparing here announces just the state that the frame ended with, and a state that lasts is
// announced once. The array follows the order of the enum, as `look_colours` does.
void enemywatcher::late_update() {
    if (look_ == shown_) return;
    shown_ = look_;
    const WiredEvent* events[] = {&oncalm, &onwarning, &ondanger, &onblind};
    events[std::size_t(look_)]->fire();
}

// The sign of `length` carries the facing. At a length of 6 and a turn of 90 degrees the line ends
// 6 above its start; at -6 it ends 6 below.
Vec2 enemywatcher::line_end(const SceneObject& from, float length) const {
    if (walk == "t") return from.world_position() + Vec2{length, 0};
    const float turn = radians(from.world_rotation());
    return from.world_position() + Vec2{std::cos(turn), std::sin(turn)} * length;
}

// Walls do not block the lines, and only what is on the fighter's layer stops them: the fighter, or an enemy or a
// passer-by that stands in front of it.
bool enemywatcher::CanseePlayer(float distance) {
    // Set before the early returns, so that a look that strikes nothing leaves the cone at its
    // full length.
    seen_reach_ = distance;
    if (!castpoint || !castpoint1) return false;
    const float length = isfaceleft ? -distance : distance;
    endPos = line_end(*castpoint, length);
    endPos1 = line_end(*castpoint1, length);
    if (distance == 0) return false;
    const Physics& physics = engine().physics();
    const LayerMask fighter_layer{layers::fighter};
    // The second line is cast only if the first strikes nothing, so whatever stands in the first
    // one decides the answer.
    auto hit = physics.linecast(castpoint->world_position(), endPos, fighter_layer);
    if (!hit) hit = physics.linecast(castpoint1->world_position(), endPos1, fighter_layer);
    if (!hit) return false;
    // The cone is cut short by whatever was struck, even if that is not the player.
    seen_reach_ = hit->distance;
    return hit->collider->object().has_tag(tags::player);
}

// The ray is tested against `body` alone, which is why nothing in between can stop it. `way` is
// `angerrange` long, so the division gives a direction of length 1: at 6 and facing left, (-6, 0)
// becomes (-1, 0). The check for a range above 0 also keeps that division from dividing by zero.
bool enemywatcher::looks_across(Collider& body) const {
    if (!castpoint || !castpoint1 || angerrange <= 0) return false;
    const float length = isfaceleft ? -angerrange : angerrange;
    for (const SceneObject* from : {castpoint.get(), castpoint1.get()}) {
        const Vec2 start = from->world_position();
        const Vec2 way = line_end(*from, length) - start;
        if (Physics::raycast_on(body, start, way / angerrange, angerrange)) return true;
    }
    return false;
}

TimedRoutine enemywatcher::LateCallDanger() {
    if (mine == 1) co_return;
    if (mine == 0) show(Look::warning);
    co_await seconds(secdanger);
    LateCall();
}

// Asks about this moment alone, not whether the sight was unbroken since the count began. After
// the danger colour no further check is made before the alarm.
TimedRoutine enemywatcher::LateCall() {
    if (mine == 1 || stilldanger != "t") co_return;
    show(Look::danger);
    co_await seconds(sec);
    thishappend.fire();
}

void enemywatcher::minechange1() {
    mine = 1;
    if (auto* animator = object().get<Animator>()) animator->set_trigger("gij");
    // A second mine before the guard has woken blinds it afresh.
    waking_ = true;
    // The raised number makes an earlier wake() that is still waiting out of date.
    wake(++stops_);
    show(Look::blind);
}

// With mines at 0 and 3 seconds, the first wake comes due at 6.75, finds 1 against a `stops_` of 2
// and does nothing. The second ends the blindness at 9.75.
TimedRoutine enemywatcher::wake(int stop) {
    co_await seconds(blind_seconds);
    if (stop != stops_) co_return;
    waking_ = false;
    mine = 0;
}

void enemywatcher::changetonormal() {
    object().layer = layers::enemy_shield;
}

void UnseenMark::describe(Schema<UnseenMark>& schema) {
    schema.field("mark", &UnseenMark::mark);
}

// The test of `body` comes first in `hidden`, because the lambda dereferences it: with no player
// or no collider the mark is simply off.
void UnseenMark::late_update() {
    const SceneObject* fighter = scene().find_tagged(tags::player);
    Collider* body = fighter ? fighter->get<Collider>() : nullptr;
    const auto unseen = [&](const enemywatcher* guard) {
        return guard->mine == 0 && guard->stilldanger == "f" && guard->looks_across(*body);
    };
    const bool hidden = body && std::ranges::any_of(scene().find_all<enemywatcher>(), unseen);
    mark.set_active(hidden);
}

// May be called in every frame, since it merely overwrites the colours and `look_`.
void enemywatcher::show(Look look) {
    look_ = look;
    const LookColours& colours = look_colours[std::size_t(look)];
    if (radiossprite) radiossprite->color = colours.cone;
    if (veil) veil->color = colours.veil;
    for (const Ref<SpriteRenderer>& line : sightlines) {
        if (line) line->color = colours.lines;
    }
}

}  // namespace razmgah
