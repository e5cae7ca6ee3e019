// The shapes with which objects bump into each other, or only notice each other.
#pragma once

#include "platform/physics/convex.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Rigidbody;

// Every field can be changed at any time, and so can the object's layer, transform and parent.
class Collider : public Component {
public:
    bool trigger = false;  // reports what overlaps it, and stops nothing
    Vec2 offset;
    float friction = 0.4F;  // a contact has the geometric mean of both sides, so one 0 makes it slippery
    float bounciness = 0;   // a contact has the greater of both sides

    // The nearest body on this object or above it. Without one the collider is static, but follows its transform.
    Rigidbody* body() const;
    // From the shape's own space, which is centred on `offset`, to the world.
    Affine place() const;
    Rect bounds() const { return bounds_at(place()); }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // The platform's side: the shape as it would lie at `place`.
    virtual Rect bounds_at(const Affine& place) const = 0;
    // Appends its convex pieces; those outside `area` may be left out.
    virtual void add_pieces(const Affine& place, const Rect& area, std::vector<Convex>& pieces) const = 0;
    // Closed outlines with the solid side on their left. If there are any, bodies slide on these and not on the pieces.
    virtual std::vector<std::vector<Vec2>> loops() const { return {}; }
    // A number that is new each time the collider is switched on, and 0 while it is off.
    std::uint64_t ticket() const { return ticket_; }

private:
    std::uint64_t ticket_ = 0;
};

class ConvexCollider : public Collider {
public:
    Rect bounds_at(const Affine& place) const final { return shape(place).bounds(); }
    void add_pieces(const Affine& place, const Rect& area, std::vector<Convex>& pieces) const final;

private:
    virtual Convex shape(const Affine& place) const = 0;
};

class BoxCollider final : public ConvexCollider {
public:
    static void describe(Schema<BoxCollider>& schema);

    Vec2 size{1, 1};

private:
    Convex shape(const Affine& place) const override;
};

// Stays round when stretched, growing by the greater scale.
class CircleCollider final : public ConvexCollider {
public:
    static void describe(Schema<CircleCollider>& schema);

    float radius = 0.5F;

private:
    Convex shape(const Affine& place) const override;
};

// Round at the two ends of its longer side.
class CapsuleCollider final : public ConvexCollider {
public:
    static void describe(Schema<CapsuleCollider>& schema);

    Vec2 size{0.5F, 1};

private:
    Convex shape(const Affine& place) const override;
};

// Three to eight corners of a convex outline.
struct PolygonPoints {
    Convex outline = Convex::box(Rect::around({}, {1, 1}), {});
};

class PolygonCollider final : public ConvexCollider {
public:
    static void describe(Schema<PolygonCollider>& schema);

    PolygonPoints points;

private:
    Convex shape(const Affine& place) const override;
};

// Makes the colliders of its object solid only for what comes down on them. Passing through is no collision.
class OneWayPlatform final : public Component {
public:
    static void describe(Schema<OneWayPlatform>& schema);

    float rotational_offset = 0;  // 180 turns the solid face downward, so that whoever stands on it falls through
};

}  // namespace razmgah
