// Finds what overlaps the triggers, and turns each step's touching pairs into enter, stay and exit calls.
#pragma once

#include "platform/physics/collider.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

// For each layer, the layers that it touches.
using LayerMatrix = std::array<LayerMask, layer_count>;

struct Touch {
    Touch(Collider& one, Collider& other);

    Collider* first;
    Collider* second;
    // With the tickets in it, a collider that was switched off and on makes a new touch.
    struct Key {
        std::uint64_t first, second;
        bool trigger;
        friend auto operator<=>(const Key&, const Key&) = default;
    } key;
};

class TriggerSearch {
public:
    void add_touches(std::span<Collider* const> colliders, const LayerMatrix& matrix, std::vector<Touch>& touches);

private:
    struct Candidate {
        Rect swept;  // all that it covered during the step
        int layer;
        bool trigger;
        const Rigidbody* body;
        Collider* collider;
        Affine place;
        Vec2 motion;
    };

    bool met(const Candidate& a, const Candidate& b);

    // Kept between steps for their memory only.
    std::vector<Candidate> candidates_;
    std::vector<Convex> pieces_a_, pieces_b_;
};

class ContactEvents {
public:
    // Takes the touches of a step, in any order and with repeats, and leaves the list empty.
    void report(std::vector<Touch>& touches);
    // Sends the exits of a collider that is about to be freed.
    void end_all(const Collider& collider);

private:
    std::vector<Touch> entered_;  // sorted by key
};

}  // namespace razmgah
