/*
 * Keeps at most one request and answers it from `update`, running the whole search in that one
 * call. The grid search asks back through `is_blocked`, which looks at the physics world as it is
 * at that moment.
 */
#include "platform/paths/seeker.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

void Seeker::describe(Schema<Seeker>& schema) {
    schema.field("obstacles", &Seeker::obstacles);
    schema.field("cell_size", &Seeker::cell_size);
    schema.field("range", &Seeker::range);
}

void Seeker::request(Vec2 from, Vec2 to, std::function<void(const Route&)> on_complete) {
    request_ = {from, to, std::move(on_complete)};
}

void Seeker::update() {
    if (!request_) return;
    // Taken out before the callback runs, so that the callback may call `request` again; the new
    // one then waits for the next `update` instead of being wiped out.
    const Request request = *std::exchange(request_, std::nullopt);
    const GridSearch search{.cell_size = cell_size, .is_blocked = [this](Vec2 center) { return is_blocked(center); }};
    const bool in_range = distance(request.from, request.to) <= range;
    // Too distant an end point is answered at once, without a search.
    request.on_complete(in_range ? search.find(request.from, request.to) : Route{.error = true});
}

bool Seeker::is_blocked(Vec2 cell_center) const {
    // A little less than the cell, so that the ground on which it rests does not count.
    const auto found = engine().physics().overlap_circle(cell_center, cell_size * 0.45F, obstacles);
    // Triggers stop nothing, so a route may lead through them.
    return std::ranges::any_of(found, [](const Collider* collider) { return !collider->trigger; });
}

}  // namespace razmgah
