/*
 * Owns the lists of running bodies and colliders, answers queries from them and drives the step.
 * Queries go through visit_pieces, which filters colliders by layer and bounds and hands their
 * convex pieces to a visitor. A step lets the solver move bodies and collect solid touches, then
 * adds the trigger touches found at the new places, and finally reports them all. Components enter
 * and leave through add and remove.
 */
#include "platform/physics/physics.hpp"

#include "platform/content/content.hpp"
#include "platform/physics/solver.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {
namespace {

constexpr float longest_ray = 1e5F;

// Going through the colliders themselves is never out of date, and the mask turns most of them away at once.
template <class Visitor>
void visit_pieces(std::span<Collider* const> colliders, const Rect& area, LayerMask mask, const Visitor& visitor) {
    std::vector<Convex> pieces;
    for (Collider* collider : colliders) {
        if (!mask.contains(collider->object().layer) || collider->doomed()) continue;
        const Affine place = collider->place();
        if (!collider->bounds_at(place).overlaps(area)) continue;
        // One buffer serves all colliders. A collider's pieces reach the visitor in one unbroken
        // run, which overlap_circle relies on.
        pieces.clear();
        collider->add_pieces(place, area, pieces);
        for (const Convex& piece : pieces) visitor(*collider, piece);
    }
}

std::optional<RayHit> first_hit(std::span<Collider* const> colliders, Vec2 origin, Vec2 direction, float reach,
                                LayerMask mask) {
    direction = normalized(direction);
    // An endless reach times a direction component of 0 would be NaN and spoil the bounds of the
    // path.
    reach = std::min(reach, longest_ray);
    // Used for its bounds only. The small radius gives even a level ray an area with some height.
    const Convex path{{origin, origin + direction * reach}, 2, 0.01F};

    std::optional<RayHit> first;
    visit_pieces(colliders, path.bounds(), mask, [&](Collider& collider, const Convex& piece) {
        const auto entry = ray_entry(piece, origin, direction, reach);
        // On equal distances the earlier collider in the list stays, which is the one switched on
        // longer.
        if (!entry || (first && first->distance <= entry->distance)) return;
        first = {&collider, origin + direction * entry->distance, entry->normal, entry->distance};
    });
    return first;
}

}  // namespace

struct Physics::State {
    // The solver holds a reference to this matrix, so it has to be declared before the solver, and
    // configure changes it in place.
    LayerMatrix matrix;
    // The running ones, in the order in which they were switched on.
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::uint64_t last_ticket = 0;

    Solver solver{matrix};
    TriggerSearch triggers;
    ContactEvents events;
    std::vector<Touch> touches;
};

Physics::Physics(const Content& content) : state_(std::make_unique<State>()) {
    configure(Node::parse_file(content.directory() + "/physics.yaml"), content.registry());
}

Physics::~Physics() = default;

void Physics::configure(const Node& rules, const Registry& registry) {
    rules.allow_keys({"gravity", "touching"});
    gravity = rules.required("gravity").vec2();
    state_->matrix = {};
    for (const auto& [name, partners] : rules.required("touching").entries()) {
        const int layer = registry.layer(name);
        for (const Node& partner_name : partners.items()) {
            const int partner = registry.layer(partner_name);
            state_->matrix[std::size_t(layer)].add(partner);
            // Entered both ways, so a rule written once is enough and the tests may look up either
            // side first.
            state_->matrix[std::size_t(partner)].add(layer);
        }
    }
}

std::vector<Collider*> Physics::overlap_circle(Vec2 center, float radius, LayerMask mask) const {
    const Convex circle = Convex::circle(center, radius);
    std::vector<std::pair<float, Collider*>> hits;
    visit_pieces(state_->colliders, circle.bounds(), mask, [&](Collider& collider, const Convex& piece) {
        const Gap gap = gap_between(circle, piece);
        if (!gap.closed()) return;
        // Several pieces of one collider make a single hit, which keeps the smallest gap among
        // them.
        if (hits.empty() || hits.back().second != &collider) hits.emplace_back(gap.width, &collider);
        hits.back().first = std::min(hits.back().first, gap.width);
    });
    std::ranges::sort(hits, {}, [](const auto& hit) { return std::pair(hit.first, hit.second->ticket()); });

    std::vector<Collider*> found;
    for (const auto& hit : hits) found.push_back(hit.second);
    return found;
}

std::optional<RayHit> Physics::raycast(Vec2 origin, Vec2 direction, float reach, LayerMask mask) const {
    return first_hit(state_->colliders, origin, direction, reach, mask);
}

std::optional<RayHit> Physics::raycast_on(Collider& collider, Vec2 origin, Vec2 direction, float reach) {
    // This collider does not come from the list of running ones, so that has to be asked here.
    if (!collider.running()) return std::nullopt;
    return first_hit(std::array{&collider}, origin, direction, reach, LayerMask::all());
}

std::optional<RayHit> Physics::linecast(Vec2 from, Vec2 to, LayerMask mask) const {
    return raycast(from, to - from, distance(from, to), mask);
}

void Physics::rewind() {
    for (Rigidbody* body : state_->bodies) body->rewind();
}

void Physics::step() {
    State& state = *state_;
    // The solver goes first, because the trigger search reads the places and last motions that it
    // leaves behind. report() empties the list for the next step.
    state.solver.step(state.bodies, state.colliders, gravity, state.touches);
    state.triggers.add_touches(state.colliders, state.matrix, state.touches);
    state.events.report(state.touches);
}

void Physics::interpolate(float blend) {
    for (Rigidbody* body : state_->bodies) body->interpolate(blend);
}

std::uint64_t Physics::add(Collider& collider) {
    state_->colliders.push_back(&collider);
    // Tickets start at 1 and only go up, so the list of colliders is always in ticket order, and a
    // collider added again counts as a new one in contacts.
    return ++state_->last_ticket;
}

void Physics::add(Rigidbody& body) {
    state_->bodies.push_back(&body);
}

// Leaves the contacts alone: the next report no longer finds the collider's touches and sends the
// exits, unless end_contacts has done so before.
void Physics::remove(const Collider& collider) {
    state_->solver.forget(collider);
    std::erase(state_->colliders, &collider);
}

void Physics::remove(const Rigidbody& body) {
    state_->solver.forget(body);
    std::erase(state_->bodies, &body);
}

void Physics::end_contacts(const Collider& collider) {
    state_->events.end_all(collider);
}

}  // namespace razmgah
