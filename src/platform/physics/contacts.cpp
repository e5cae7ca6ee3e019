/*
 * Turns one step's overlaps into calls on components. TriggerSearch finds the pairs in which at
 * least one side is a trigger and appends them to the list that already holds the step's solid
 * contacts. ContactEvents sorts that list, compares it with the pairs kept from the step before,
 * and calls exit, stay or enter handlers on both sides. The kept pairs hold raw collider pointers,
 * so end_all has to run before a collider is freed.
 */
#include "platform/physics/contacts.hpp"

#include "platform/physics/rigidbody.hpp"

namespace razmgah {
namespace {

// Fast things are tested at several places along their way, at most this far apart.
constexpr float sweep_spacing = 0.1F;
constexpr float most_sweep_samples = 40;

using Handler = void (Component::*)(Collider&);
struct Phase {
    Handler trigger, collision;
};
constexpr Phase entering{&Component::on_trigger_enter, &Component::on_collision_enter};
constexpr Phase staying{&Component::on_trigger_stay, &Component::on_collision_stay};
constexpr Phase leaving{&Component::on_trigger_exit, &Component::on_collision_exit};

void tell_object(const SceneObject& object, Handler handler, Collider& other) {
    for (const auto& component : object.components()) {
        // Asked again for each component, because a handler called a moment ago may have switched
        // the object off or doomed the next component.
        if (object.active() && !component->doomed()) (*component.*handler)(other);
    }
}

void tell_side(const Collider& own, Handler handler, Collider& other) {
    const Rigidbody* body = own.body();
    tell_object(own.object(), handler, other);
    // A body also hears of contacts on colliders below it. If both sit on the same object this is
    // skipped, or its components would be called twice.
    if (body && &body->object() != &own.object()) tell_object(body->object(), handler, other);
}

void tell(const Touch& touch, const Phase& phase) {
    const Handler handler = touch.key.trigger ? phase.trigger : phase.collision;
    tell_side(*touch.first, handler, *touch.second);
    tell_side(*touch.second, handler, *touch.first);
}

// False once an earlier call of the same step has switched off or destroyed one side.
bool still_holds(const Touch& touch) {
    return touch.first->ticket() == touch.key.first && touch.second->ticket() == touch.key.second &&
           !touch.first->doomed() && !touch.second->doomed();
}

bool listed(const std::vector<Touch>& sorted, const Touch& touch) {
    return std::ranges::binary_search(sorted, touch.key, {}, &Touch::key);
}

}  // namespace

Touch::Touch(Collider& one, Collider& other) : first(&one), second(&other) {
    // The lower ticket goes first: tickets 7 and 3 give the key 3, 7 whichever way round the pair
    // was found, so repeats compare equal.
    if (first->ticket() > second->ticket()) std::swap(first, second);
    key = {first->ticket(), second->ticket(), one.trigger || other.trigger};
}

void TriggerSearch::add_touches(std::span<Collider* const> colliders, const LayerMatrix& matrix,
                                std::vector<Touch>& touches) {
    candidates_.clear();
    for (Collider* collider : colliders) {
        const Rigidbody* body = collider->body();
        const Vec2 motion = body ? body->last_motion() : Vec2{};
        const Affine place = collider->place();
        const Rect now = collider->bounds_at(place);
        const Rect swept = joined(now, {now.min - motion, now.max - motion});
        // A NaN here would leave the sort below without a consistent order.
        if (!std::isfinite(swept.min.x)) continue;
        candidates_.push_back({swept, collider->object().layer, collider->trigger, body, collider, place, motion});
    }

    // Levels are long and low, so an order from left to right leaves each collider few neighbours to try.
    std::ranges::sort(candidates_, {}, [](const Candidate& each) { return each.swept.min.x; });
    for (auto a = candidates_.begin(); a != candidates_.end(); ++a) {
        const LayerMask partners = matrix[std::size_t(a->layer)];
        for (auto b = a + 1; b != candidates_.end() && b->swept.min.x < a->swept.max.x; ++b) {
            // Two colliders without any body count as parts of one body here.
            if (!(a->trigger || b->trigger) || a->body == b->body || !partners.contains(b->layer)) continue;
            if (a->swept.overlaps(b->swept) && met(*a, *b)) touches.emplace_back(*a->collider, *b->collider);
        }
    }
}

bool TriggerSearch::met(const Candidate& a, const Candidate& b) {
    pieces_a_.clear();
    pieces_b_.clear();
    a.collider->add_pieces(a.place, b.swept, pieces_a_);
    b.collider->add_pieces(b.place, a.swept, pieces_b_);

    // Seen from b, a stood at its present place plus this vector when the step began. Shifting
    // only a's pieces therefore covers the motion of both; turning during the step is not
    // replayed.
    const Vec2 way_back = b.motion - a.motion;
    // A relative motion of 0.35 gives 3 + 1 = 4 samples, at 0, 1/4, 1/2 and 3/4 of the way back.
    // From 4 units on the count stays at 41.
    const int samples = int(std::min(length(way_back) / sweep_spacing, most_sweep_samples)) + 1;
    for (int sample = 0; sample < samples; ++sample) {
        for (const Convex& piece : pieces_a_) {
            const Convex earlier = piece.moved(way_back * (float(sample) / float(samples)));
            const auto hit = [&](const Convex& other) { return gap_between(earlier, other).closed(); };
            if (std::ranges::any_of(pieces_b_, hit)) return true;
        }
    }
    return false;
}

void ContactEvents::report(std::vector<Touch>& touches) {
    std::ranges::sort(touches, {}, &Touch::key);
    touches.erase(std::ranges::unique(touches, {}, &Touch::key).begin(), touches.end());

    // Exits come first: who steps from one platform to the next must end up on the second.
    for (const Touch& touch : entered_) {
        if (!listed(touches, touch)) tell(touch, leaving);
    }
    auto kept = touches.begin();
    for (const Touch& touch : touches) {
        const bool known = listed(entered_, touch);
        const bool holds = still_holds(touch);
        if (holds) tell(touch, known ? staying : entering);
        // A known pair that broke during these calls stays listed, so that a later report or
        // end_all sends its exit. A new one that broke before its enter is dropped and gets no
        // exit either.
        if (holds || known) *kept++ = touch;
    }
    // What is kept is still in key order, which the binary search in listed() needs in the next
    // step.
    entered_.assign(touches.begin(), kept);
    touches.clear();
}

void ContactEvents::end_all(const Collider& collider) {
    std::erase_if(entered_, [&](const Touch& touch) {
        const bool ends = touch.first == &collider || touch.second == &collider;
        if (ends) tell(touch, leaving);
        return ends;
    });
}

}  // namespace razmgah
