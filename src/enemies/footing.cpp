#include "enemies/footing.hpp"

#include "enemies/enemy.hpp"
#include "enemies/fittings.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/layers.hpp"

namespace razmgah {
namespace {

// Looking around is the costly part, so it is done only after some way or some time.
constexpr float way_between_looks = 0.2F;
constexpr int steps_between_looks = 12;

constexpr LayerMask level_layers{layers::ground, layers::enemy_sensor};
constexpr Vec2 down{0, -1};
constexpr float knee_height = 0.5F;
constexpr float deepest_step_down = 2.2F;
constexpr float longest_corpse_fall = 12;
// Between the bulks of two fellows, which have a margin around each trunk already.
constexpr float queue_room = 0.05F;
constexpr float queue_release_room = 0.4F;  // more, so that the one behind does not start and stop all the time
constexpr float crowded_room = -0.25F;      // a hero can press a queue together; this much is too close
constexpr float backing_speed = 1.2F;
// Half the breadth of the broadest body there is, with room to spare: a fellow whose place is farther ahead than this
// and the room sought cannot be in the way, and its body need not be looked at.
constexpr float broadest_half = 5;
constexpr float same_spot = 0.1F;
constexpr float same_reach = 0.3F;

}  // namespace

void Footing::describe(Schema<Footing>& schema) {
    schema.field("half_width", &Footing::half_width);
}

void Footing::start() {
    enemy_ = object().get<Enemy>();
    if (const auto* bulk = object().get_in_children<Bulk>()) bulk_ = bulk->object().get<CapsuleCollider>();
    place_ = object().world_position();
}

void Footing::fixed_update() {
    Enemy* enemy = enemy_;
    if (!enemy || !enemy->rb2d || !enemy->animator) return;
    place_ = object().world_position();
    if (!enemy->alive()) {
        lay_corpse_down();
        return;
    }
    if (--steps_to_next_look_ <= 0 || distance(place_, looked_from_) > way_between_looks) look_around(*enemy);

    const auto is_open = [this](float direction) { return direction > 0 ? right_open_ : left_open_; };
    const float facing = object().scale.x;
    const bool held = queueing_ || !is_open(facing) || !enemy->player1;
    enemy->animator->set_flag("held", held);

    float& speed = enemy->rb2d->velocity.x;
    const bool at_ease = enemy->animator->in_state("Idle") || enemy->animator->in_state("Rest");
    if (crowded_ && at_ease) speed = -facing * backing_speed;
    const bool advances = speed * facing > 0;
    // The chase lags a little, and must not carry it past its reach and into the hero.
    const bool in_reach = enemy->player1 && distance(place_, enemy->player1->world_position()) < enemy->stoprange;
    if (advances ? held || in_reach || !enemy->animator->in_state("Walk") : !is_open(speed)) speed = 0;
}

void Footing::look_around(const Enemy& enemy) {
    steps_to_next_look_ = steps_between_looks;
    looked_from_ = place_;
    stop_range_ = enemy.stoprange;
    if (!enemy.player1 || distance(place_, enemy.player1->world_position()) > enemy.angerrange + 1) {
        crowded_ = false;
        return;
    }
    left_open_ = can_step(-1, left_open_);
    right_open_ = can_step(1, right_open_);
    const float room = room_to_fellow_ahead(enemy);
    queueing_ = room < (queueing_ ? queue_release_room : queue_room);
    crowded_ = room < crowded_room;
}

void Footing::on_collision_stay(Collider& other) {
    if (&other != ground_ && level_layers.contains(other.object().layer)) ground_ = nullptr;
}

bool Footing::can_step(float direction, bool was_open) {
    const Vec2 ahead = place_ + Vec2{direction * (half_width + way_between_looks), knee_height};
    constexpr float reach = knee_height + deepest_step_down;
    // Asking the known ground first keeps the cost of a look from growing with the crowd.
    auto hit = ground_ && was_open ? Physics::raycast_on(*ground_, ahead, down, reach) : std::nullopt;
    if (!hit) hit = engine().physics().raycast(ahead, down, reach, level_layers);
    if (hit && hit->distance > 0 && direction * object().scale.x > 0) ground_ = hit->collider;
    // A ray that starts inside something has met a wall.
    return hit && (hit->distance > 0 || hit->collider->trigger);
}

float Footing::room_to_fellow_ahead(const Enemy& enemy) const {
    const float direction = enemy.player1->world_position().x < place_.x ? -1 : 1;
    const Rect own = breadth();
    const float own_extent = direction > 0 ? own.max.x - place_.x : place_.x - own.min.x;
    float room = queue_release_room;
    bool is_older = true;  // of two on one spot, the older goes first
    for (const Component* component : scene().find_all(type_id<Footing>())) {
        const auto& fellow = static_cast<const Footing&>(*component);
        if (&fellow == this) is_older = false;
        const float lead = (fellow.place_.x - place_.x) * direction;
        if (lead < (is_older ? -same_spot : same_spot)) continue;
        if (lead - own_extent - broadest_half >= room) continue;
        const Rect theirs = fellow.breadth();
        const float between = direction > 0 ? theirs.min.x - own.max.x : own.min.x - theirs.max.x;
        // One that fights from farther away is walked past.
        const bool in_the_way = fellow.stop_range_ <= stop_range_ + same_reach;
        if (between < room && fellow.enabled() && in_the_way && std::abs(fellow.place_.y - place_.y) < 1) {
            room = between;
        }
    }
    return room;
}

Rect Footing::breadth() const {
    if (const Collider* bulk = bulk_; bulk && bulk->enabled() && bulk->object().active()) return bulk->bounds();
    return Rect::around(place_, {2 * half_width, 0});
}

// Death freezes the height, which would leave one that was killed in a fall hanging in the air.
void Footing::lay_corpse_down() {
    const auto ground =
        engine().physics().raycast(place_ + Vec2{0, knee_height}, down, longest_corpse_fall, {layers::ground});
    if (ground && ground->distance > 0) object().set_world_position(ground->point);
    set_enabled(false);
}

}  // namespace razmgah
