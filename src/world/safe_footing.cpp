/*
 * Records the player's last safe place at each fixed step and puts the player back there when
 * bring_back() is called. Both sides share place, which keeps its earlier value while the ground
 * underfoot is not safe.
 */
#include "world/safe_footing.hpp"

#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/terrain/terrain.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float sole = 0.1F;    // how near the floor standing feet are
constexpr float margin = 1.2F;  // of safe floor on either side

}  // namespace

void SafeFooting::describe(Schema<SafeFooting>& schema) {
    schema.field("place", &SafeFooting::place);
    schema.field("on_return", &SafeFooting::on_return);
    schema.operation("bring_back", &SafeFooting::bring_back);
}

void SafeFooting::fixed_update() {
    const SceneObject* player = scene().find_tagged(tags::player);
    if (!player) return;
    const Vec2 feet = player->world_position();
    // The cheap distance test comes first, so a player standing still costs no terrain or trap
    // search.
    if (distance(feet, place) > sole && is_safe(feet)) place = feet;
}

bool SafeFooting::is_safe(Vec2 feet) const {
    const auto* terrain = object().get<Terrain>();
    const auto has_floor = [&](float aside) { return terrain->is_solid(terrain->cell_at(feet + Vec2{aside, -sole})); };
    // The null test must stay first, as has_floor() uses terrain. Feet at (10, 3) need solid cells
    // at x 8.8, 10 and 11.2, all at height 2.9.
    if (!terrain || !has_floor(-margin) || !has_floor(0) || !has_floor(margin)) return false;
    return std::ranges::none_of(engine().physics().overlap_circle(feet, margin, LayerMask{layers::sensor}),
                                [](const Collider* each) { return each->object().has_tag(tags::trap); });
}

void SafeFooting::bring_back() {
    SceneObject* player = scene().find_tagged(tags::player);
    // After the first call the player is at place, so repeated calls stop here and on_return fires
    // once.
    if (!player || distance(player->world_position(), place) < margin) return;
    player->set_world_position(place);
    // Otherwise the speed of the fall would carry on from the new place.
    if (auto* body = player->get<Rigidbody>()) body->velocity = {};
    on_return.fire();
}

}  // namespace razmgah
