/*
 * Finds the spots around a point where the hero can stand, and the cheapest way to each. The
 * constructor does all the work in order: it collects solid things and spots, drops spots without
 * room, marks dangers and springboards, picks the start and then searches for ways. Spots go by
 * their index in one vector, and the ways run parallel to it, so no spot may be added or removed
 * after the search. The queries only read these results, and the pointers they return lead into
 * that vector.
 */
#include "route.hpp"

#include <limits>

#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/terrain/terrain.hpp"
#include "shell/layers.hpp"
#include "shell/tags.hpp"
#include "world/movers.hpp"
#include "world/springboards.hpp"

namespace razmgah::playtest {
namespace {

constexpr Vec2 surveyed{48, 26};
constexpr float unreachable = std::numeric_limits<float>::infinity();
constexpr float level = 0.3F;           // a difference in height that is none
constexpr float stride = 1.1F;          // between neighbouring spots
constexpr float clearance = 0.2F;       // by which a jump must top its landing
constexpr float edge_allowance = 0.9F;  // a jump goes from edge to edge, and spots lie back from those
constexpr float bob = 0.6F;             // above the top of an updraft
constexpr float drift = 3;              // what sinking into the next updraft adds to a flight
constexpr float knee = 0.4F, head = 1.4F;
constexpr float leap_cost = 2.5F, hurt_cost = 15;

}  // namespace

// Time up to the top plus time down to the landing, at full running speed. With speed 6, gravity
// 16 and height 2, each half takes 0.5, so a level jump carries 6, and one that lands at a rise of
// 2 carries 3. A rise above the height is clamped and still gives a distance, so callers must
// check the height themselves.
float Legs::flight(float height, float rise) const {
    return run_speed * (std::sqrt(2 * height / gravity) + std::sqrt(2 * std::max(height - rise, 0.0F) / gravity));
}

Vec2 Spot::now() const {
    return carrier ? carrier->world_position() + on_carrier : at;
}

// A springboard throws whoever stands on it, so nothing is a step from there. Going down has no
// limit. Going up may be just under 0.3 on the same ground or carrier, but only 0.1 between two
// different ones.
bool Spot::steps_to(const Spot& other) const {
    return throw_height == 0 && std::abs(other.at.x - at.x) < stride &&
           other.at.y - at.y < (carrier == other.carrier ? level : level / 3);
}

Routes::Routes(const Scene& scene, Vec2 feet, const Legs& legs) : legs_(legs), window_(Rect::around(feet, surveyed)) {
    // A level built piece by piece has a terrain in each piece.
    for (const Terrain* terrain : scene.find_all<Terrain>()) {
        const Rect bounds = terrain->bounds();
        if (bounds.max.x >= window_.min.x && bounds.min.x <= window_.max.x) terrains_.push_back(terrain);
    }
    survey_boxes(scene);
    survey_updrafts(scene);
    survey_terrain();
    // has_room() asks the blocks and terrains, so both must be complete by now. From here on the
    // indices of the spots stay as they are.
    std::erase_if(spots_, [this](const Spot& spot) { return !window_.contains(spot.at) || !has_room(spot.at); });
    mark_spots(scene);

    float nearest = 1.2F;
    for (const Spot& spot : spots_) {
        // Height counts double, so that a floor above or below is not mistaken for the one
        // underfoot: a spot 0.5 aside and 0.4 below counts as about 0.94 away, within the 1.2
        // allowed. A springboard is matched more loosely in height. If nothing is near enough,
        // there is no start and no way.
        const Vec2 offset = (spot.at - feet) * Vec2{1, spot.throw_height > 0 ? 0.8F : 2};
        if (length(offset) >= nearest) continue;
        nearest = length(offset);
        start_ = index_of(spot);
    }
    find_ways();
}

void Routes::survey_boxes(const Scene& scene) {
    for (const BoxCollider* box : scene.find_all<BoxCollider>()) {
        SceneObject& object = box->object();
        if (object.layer != layers::ground || box->trigger || !box->running()) continue;
        const Rect bounds = box->bounds();
        if (!bounds.overlaps(window_)) continue;
        blocks_.push_back({bounds, object.get<OneWayPlatform>() != nullptr});
        // Boxes without these tags already stand in blocks_, so they obstruct, but nobody is sent
        // to stand on them.
        if (!object.has_tag(tags::ground) && !object.has_tag(tags::one_way_ground)) continue;

        const auto* picture = object.get<SpriteRenderer>();
        // About one spot to a unit: a box 3 wide gets them at 0.5, 1.5 and 2.5, close enough to
        // step between. A very narrow one still gets one, in its middle.
        const int count = std::max(1, int(std::lround(bounds.size().x)));
        for (int i = 0; i < count; ++i) {
            const Vec2 at{mix(bounds.min.x, bounds.max.x, (float(i) + 0.5F) / float(count)), bounds.max.y};
            spots_.push_back({at, object.get<platform>() ? &object : nullptr, at - object.world_position()});
            spots_.back().fading = picture && picture->color.a < 1;
        }
    }
}

void Routes::survey_updrafts(const Scene& scene) {
    for (const Updraft* updraft : scene.find_all<Updraft>()) {
        const auto* column = updraft->object().get<Collider>();
        if (!column) continue;
        const Rect bounds = column->bounds();
        // The spot hangs in the air at the top of the column, with no floor needed. Its height is
        // kept so that cost_of() can let the updraft do the climbing.
        spots_.push_back({.at = {bounds.center().x, bounds.max.y}, .draught = bounds.size().y});
    }
}

// Each terrain gives the spots above its own columns; the cells above and below may lie in another.
void Routes::survey_terrain() {
    for (const Terrain* terrain : terrains_) {
        const Rect bounds = terrain->bounds();
        const Cell low = terrain->cell_at({std::max(window_.min.x, bounds.min.x), window_.min.y});
        // Half a unit inside the right edge, so that the last column is the terrain's own and not
        // the one beyond.
        const Cell high = terrain->cell_at({std::min(window_.max.x, bounds.max.x - 0.5F), window_.max.y});
        for (int x = low.x; x <= high.x; ++x) {
            for (int y = low.y; y <= high.y; ++y) {
                const Vec2 middle = terrain->place().point(Cell{x, y}.corner() + Vec2{0.5F, 0.5F});
                // A free cell with a solid one right below it. The spot then goes in the middle of
                // the free cell's lower edge, where the feet are.
                if (is_ground(middle) || !is_ground(middle - Vec2{0, 1})) continue;
                spots_.push_back({terrain->place().point(Cell{x, y}.corner() + Vec2{0.5F, 0})});
            }
        }
    }
}

bool Routes::is_ground(Vec2 point) const {
    return std::ranges::any_of(terrains_,
                               [point](const Terrain* terrain) { return terrain->is_solid(terrain->cell_at(point)); });
}

void Routes::mark_spots(const Scene& scene) {
    // Compares the collider's bounds with a slim box around the point 0.4 above each spot, so one
    // wide trap can mark several spots.
    const auto each_spot_under = [this](const SceneObject& object, const auto& mark) {
        const auto* collider = object.get<Collider>();
        const Rect bounds = collider ? collider->bounds() : Rect{};
        for (Spot& spot : spots_) {
            if (bounds.overlaps(Rect::around(spot.at + Vec2{0, knee}, {level, 2 * knee}))) mark(spot);
        }
    };
    for (const SceneObject* trap : scene.find_all_tagged(tags::trap)) {
        each_spot_under(*trap, [](Spot& spot) { spot.hurts = true; });
    }
    for (const SceneObject* enemy : scene.find_all_tagged(tags::enemy)) {
        each_spot_under(*enemy, [](Spot& spot) { spot.taken = true; });
    }
    for (const Springboard* spring : scene.find_all<Springboard>()) {
        each_spot_under(spring->object(), [&](Spot& spot) { spot.throw_height = spring->height; });
    }
}

bool Routes::is_blocked(Vec2 point, bool falling) const {
    if (is_ground(point)) return true;
    // A one-way platform stops only what falls onto it; going up or sideways passes through.
    return std::ranges::any_of(
        blocks_, [&](const Block& block) { return (falling || !block.one_way) && block.bounds.contains(point); });
}

bool Routes::has_room(Vec2 feet) const {
    // Tests two points, 0.4 and 1.4 above the feet, so a bump lower than the first does not count
    // as an obstacle.
    return !is_blocked(feet + Vec2{0, knee}) && !is_blocked(feet + Vec2{0, head});
}

// Up, across and down again.
bool Routes::is_clear(Vec2 from, Vec2 to) const {
    constexpr float pace = 0.25F;
    // The way is tested as three straight lines, not as an arc: up to the higher of the two ends,
    // across at that height, then down. From height 0 to height 2 that makes 8 probes up and none
    // down.
    const float top = std::max(from.y, to.y);
    const auto paces = [](float span) { return int(std::abs(span) / pace); };
    for (int i = 1; i <= paces(top - from.y); ++i) {
        if (!has_room({from.x, from.y + float(i) * pace})) return false;
    }
    for (int i = 1; i <= paces(to.x - from.x); ++i) {
        if (!has_room({from.x + std::copysign(float(i) * pace, to.x - from.x), top})) return false;
    }
    for (int i = 1; i <= paces(top - to.y); ++i) {
        // Probes half a pace off the grid, the lowest 0.125 above the landing, so that the floor
        // to land on does not count as in the way. One-way platforms higher up do.
        if (is_blocked({to.x, to.y + float(i) * pace - pace / 2}, true)) return false;
    }
    return true;
}

std::optional<float> Routes::cost_of(const Spot& from, const Spot& to) const {
    const float span = std::abs(to.at.x - from.at.x);
    if (from.draught > 0 && span < stride) return std::nullopt;  // nobody sinks through an updraft
    // An updraft does the climbing, from wherever it is entered.
    const float rise = std::max(to.at.y - to.draught - from.at.y, std::min(to.at.y - from.at.y, 0.0F));
    const bool steps = from.steps_to(to);
    const float height = from.throw_height > 0 ? from.throw_height : from.draught > 0 ? bob : legs_.jump_height;
    // A springboard throws from wherever it is met, which may be well short of its far edge.
    float allowance = from.throw_height > 0 ? -edge_allowance / 2 : edge_allowance;
    // Leaving an updraft goes further than a plain jump, and furthest into another updraft.
    if (from.draught > 0) allowance += to.draught > 0 ? drift : edge_allowance;
    // What moves will be somewhere else by the time of the landing.
    const float reach = to.carrier ? legs_.flight(height, rise) * 0.7F : legs_.flight(height, rise) + allowance;
    // These limits are for jumps alone. With a jump height of 2 the highest landing is 1.8 up, and
    // a spot that is fading may be stepped onto but not jumped to.
    if (!steps && (to.fading || rise > height - clearance || span > reach)) return std::nullopt;
    if (!is_clear(from.at, to.at)) return std::nullopt;
    // A level jump across 4 costs 4 + 2.5 + 1 = 7.5, against 4 for walking the same stretch, so
    // floor is preferred where there is any. An enemy on the landing adds 5, and a trap adds 15
    // even to a step.
    const float leap = steps ? 0 : leap_cost + span / 4 + (to.taken ? 2 * leap_cost : 0);
    return span + std::abs(rise) + leap + (to.hurts ? hurt_cost : 0);
}

void Routes::find_ways() {
    ways_.assign(spots_.size(), {unreachable, 0});
    if (!start_) return;
    // The start leads back to itself, which is where first_step_to() stops.
    ways_[*start_] = {0, *start_};
    std::vector<std::size_t> open(spots_.size());
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = i;
    // Dijkstra's search with a plain list for a queue. No cost is negative, so the cheapest open
    // spot is final once taken out, and each pair is weighed only when its first spot is taken.
    while (!open.empty()) {
        const auto cheapest = std::ranges::min_element(open, {}, [this](std::size_t i) { return ways_[i].cost; });
        const std::size_t from = *cheapest;
        // If even the cheapest has no way, neither have the rest.
        if (ways_[from].cost == unreachable) return;
        open.erase(cheapest);
        for (const std::size_t to : open) {
            const float cost = ways_[from].cost + cost_of(spots_[from], spots_[to]).value_or(unreachable);
            if (cost < ways_[to].cost) ways_[to] = {cost, from};
        }
    }
}

const Spot* Routes::furthest() const {
    // Where the way ends at a wall, a platform that moves is worth a ride, on its middle.
    const auto worth = [](const Spot& spot) {
        // Ten units of height count as much as one unit onward. Right of the carrier's position
        // each unit gains 1 in x but loses 1.1 of the bonus, so the middle wins over the far edge.
        return spot.at.x + spot.at.y / 10 + (spot.carrier ? 1.6F - 1.1F * std::max(spot.on_carrier.x, 0.0F) : 0);
    };
    // Null if there is no start. Every way is then unreachable, so the loop skips all spots before
    // comparing and null is returned.
    const Spot* best = here();
    for (const Spot& spot : spots_) {
        if (ways_[index_of(spot)].cost == unreachable || spot.hurts) continue;
        if (worth(spot) > worth(*best)) best = &spot;
    }
    return best;
}

const Spot* Routes::below(Vec2 point, float greatest_drop, float greatest_cost) const {
    const Spot* best = nullptr;
    for (const Spot& spot : spots_) {
        const Vec2 offset = point - spot.at;
        if (std::abs(offset.x) > stride || offset.y < -level || offset.y > greatest_drop) continue;
        if (!best || length(offset) < distance(point, best->at)) best = &spot;
    }
    // The cost is judged only for the nearest spot: if that one is too dear, the answer is none,
    // even if another below the point could be reached.
    return best && ways_[index_of(*best)].cost <= greatest_cost ? best : nullptr;
}

const Spot& Routes::first_step_to(const Spot& goal) const {
    // Follows the way backwards until the spot whose predecessor is the start. The goal must lie
    // in this object's own list and have a way; for the start itself the answer is the start.
    std::size_t step = index_of(goal);
    while (ways_[step].from != start_) step = ways_[step].from;
    return spots_[step];
}

bool Routes::is_plain_walk_to(const Spot& goal) const {
    // Walking costs the distance plus small rises. For a goal 5 away the limit is 5.3, and a
    // single jump already adds more than 2.5, as would a long detour. Needs a start, since here()
    // is used unchecked.
    return ways_[index_of(goal)].cost < std::abs(goal.at.x - here()->at.x) + level;
}

}  // namespace razmgah::playtest
