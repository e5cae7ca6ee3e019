// How the simple player gets the fighter past the guards of a stealth level unseen. It sees what a player sees: where a
// guard stands and walks, which way it looks and how far its cone reaches, and whether it is blinded.
#include <algorithm>

#include "autoplayer.hpp"
#include "enemies/guards.hpp"
#include "fighter/player_movement.hpp"
#include "fighter/projectile.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "shell/inputs.hpp"
#include "shell/layers.hpp"
#include "world/patrols.hpp"

namespace razmgah::playtest {
namespace {

constexpr float fighter_half_width = 0.45F;
constexpr float keep_off = 1;         // between the fighter and the end of a guard's sight
constexpr float close_behind = 2.5F;  // of a guard's back, where it lays its mine
constexpr float heed = 8;             // how far beyond its sight a guard ahead is minded

// The end of the cone nearest to the fighter, on the left of a guard that looks left.
float sight_end(const enemywatcher& guard) {
    const float eyes = guard.castpoint ? guard.castpoint->world_position().x : guard.object().world_position().x;
    return eyes - guard.angerrange;
}

}  // namespace

// Keeps out of the sight of a guard ahead that looks its way, or stays in the bush that hides it, and out of the sight
// that a guard standing with its back turned will have when it turns about; follows a guard that walks away, lays a
// mine in its way while close behind it and stands off where the guard, coming back over the mine, cannot see it; and
// runs past while the guard is blinded. Levels are crossed from left to right.
bool Autoplayer::sneak() {
    const float me = feet().x;
    enemywatcher* guard = nullptr;
    for (enemywatcher* each : engine_.scene().find_all<enemywatcher>()) {
        const float x = each->object().world_position().x;
        const bool ahead = x > me - 1 && x - me < each->angerrange + heed;
        if (ahead && (!guard || x < guard->object().world_position().x)) guard = each;
    }
    if (!guard) return false;
    const float guard_x = guard->object().world_position().x;
    if (guard->mine != 0) {
        direction_ = 1;  // blinded: past it while it lasts
        return true;
    }
    landing_.reset();
    if (guard->object().scale.x != 1) {
        const bool hidden = fighter_->object().layer == layers::evading;
        const bool in_sight = me + fighter_half_width > sight_end(*guard) - keep_off;
        direction_ = in_sight && !hidden ? -1 : 0;
        return true;
    }

    // Its back is turned.
    const bool mine_waits = stalked_.get() == &guard->object() &&
                            std::ranges::any_of(engine_.scene().find_all<mine>(), [&](const mine* each) {
                                return std::abs(each->object().world_position().x - mine_x_) < 0.5F;
                            });
    if (mine_waits) {
        const float stand_off = mine_x_ - guard->angerrange - 2;
        direction_ = me > stand_off ? -1 : 0;
        return true;
    }
    // One that stands at the end of its round will soon turn about: keep out of the sight that it will have then.
    const auto* round = guard->object().get<waypointwith_wait>();
    if (round && round->changer == 1) {
        const float eyes = guard->castpoint ? guard->castpoint->world_position().x : guard_x;
        const float turned_sight_end = 2 * guard_x - eyes - guard->angerrange;
        direction_ = me + fighter_half_width > turned_sight_end - keep_off ? -1 : 0;
        return true;
    }
    // A mine is worth laying only where the guard walks back over it.
    float round_start = guard_x;
    for (const Ref<SceneObject>& point : round ? round->waypoints : std::vector<Ref<SceneObject>>{}) {
        if (point) round_start = std::min(round_start, point->world_position().x);
    }
    if (guard_x - me > close_behind || me < round_start + 0.6F) {
        direction_ = guard_x - me > 1.5F ? 1 : 0;
        return true;
    }
    if (tap_input(inputs::mine)) {
        stalked_ = &guard->object();
        mine_x_ = me;
    }
    direction_ = 0;
    return true;
}

}  // namespace razmgah::playtest
