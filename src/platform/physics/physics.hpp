// Moves the bodies, reports contacts and answers what is where. docs/content/physics.md has the rules.
#pragma once

#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/layer.hpp"

namespace razmgah {

class Content;
class Node;
class Registry;

struct RayHit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

class Physics {
public:
    // Takes gravity and the layers that touch from the content's physics.yaml.
    explicit Physics(const Content& content);
    ~Physics();
    // Replaces what that file said; for use before there are any colliders.
    void configure(const Node& rules, const Registry& registry);

    Vec2 gravity;

    // Queries see triggers too, and see everything as it is at this moment; what was destroyed in this frame is gone.
    // Each collider once, nearest first; among equals, the one that has been switched on the longest.
    std::vector<Collider*> overlap_circle(Vec2 center, float radius, LayerMask mask = LayerMask::all()) const;
    // The first collider on the way; one that holds the starting point is hit at distance 0.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float reach, LayerMask mask = LayerMask::all()) const;
    // The same against one collider, without going through all the others.
    static std::optional<RayHit> raycast_on(Collider& collider, Vec2 origin, Vec2 direction, float reach);
    std::optional<RayHit> linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::all()) const;

    // The engine's side. In each frame: rewind to the true places, step as often as is due, interpolate for the eye.
    void rewind();
    void step();
    void interpolate(float blend);

private:
    friend class Collider;
    friend class Rigidbody;
    struct State;

    std::uint64_t add(Collider& collider);
    void add(Rigidbody& body);
    void remove(const Collider& collider);
    void remove(const Rigidbody& body);
    void end_contacts(const Collider& collider);

    std::unique_ptr<State> state_;
};

}  // namespace razmgah
