/*
 * Turns each collider's fields and its object's transform into convex shapes in the world. Nothing
 * is cached: `place` reads the transform afresh and `shape` builds from it, which is why fields
 * may change at any time. Being switched on and off enters the collider into physics and takes it
 * out again.
 */
#include "platform/physics/collider.hpp"

#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

static void read(const Node& node, PolygonPoints& value, const Binding&) {
    const auto& items = node.items();
    const std::size_t count = items.size();
    // Must come before the copying below, which writes into the outline's points without making
    // room for them.
    if (count < 3 || count > Convex::most_points) node.fail("a polygon has 3 to 8 points");

    auto& points = value.outline.points;
    std::ranges::transform(items, points.begin(), &Node::vec2);
    value.outline.count = count;

    std::size_t left_turns = 0, right_turns = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[(i + 1) % count];
        // The determinant of two edges that follow each other is positive for a left turn,
        // negative for a right turn and 0 for a straight corner. From (0, 0) over (1, 0) to (1, 1)
        // the edges are (1, 0) and (0, 1), which gives 1, a left turn.
        const float turn = Affine{corner - points[i], points[(i + 2) % count] - corner}.determinant();
        left_turns += turn > 0;
        right_turns += turn < 0;
    }
    // The two sides are equal if the outline turns both ways, as at a dent, or not at all, as when
    // all points lie on one line. Either direction around the outline is accepted, and so are
    // straight corners among the others.
    if ((left_turns > 0) == (right_turns > 0)) node.fail("a polygon must be convex; build other shapes from several");
}

namespace {

// A template, so that each concrete collider can list the fields of the base class in its own
// schema.
template <class T>
void describe_collider(Schema<T>& schema) {
    schema.field("trigger", &Collider::trigger);
    schema.field("offset", &Collider::offset);
    schema.field("friction", &Collider::friction);
    schema.field("bounciness", &Collider::bounciness);
}

}  // namespace

Rigidbody* Collider::body() const {
    return Rigidbody::at_or_above(&object());
}

Affine Collider::place() const {
    Affine place = object().world_transform();
    // The offset goes through the transform, so it turns and scales with the object; the axes stay
    // as they are.
    place.origin = place.point(offset);
    return place;
}

void Collider::on_enable() {
    // The number that physics gives out here is new each time, so it tells a collider that was
    // switched off and on again from one that stayed on.
    ticket_ = engine().physics().add(*this);
}

void Collider::on_disable() {
    engine().physics().remove(*this);
    ticket_ = 0;
}

void Collider::on_destroy() {
    engine().physics().end_contacts(*this);
}

void ConvexCollider::add_pieces(const Affine& place, const Rect&, std::vector<Convex>& pieces) const {
    // There is just one piece, so `area` could leave nothing out worth the test and is ignored.
    pieces.push_back(shape(place));
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    describe_collider(schema);
    schema.field("size", &BoxCollider::size);
}

Convex BoxCollider::shape(const Affine& place) const {
    return Convex::box(Rect::around({}, size), place);
}

void CircleCollider::describe(Schema<CircleCollider>& schema) {
    describe_collider(schema);
    schema.field("radius", &CircleCollider::radius);
}

Convex CircleCollider::shape(const Affine& place) const {
    // A radius of 0.5 under a scale of 2 by 3 becomes 1.5. A negative radius counts as its
    // positive size.
    return Convex::circle(place.origin, std::abs(radius) * std::max(length(place.x_axis), length(place.y_axis)));
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& schema) {
    describe_collider(schema);
    schema.field("size", &CapsuleCollider::size);
}

Convex CapsuleCollider::shape(const Affine& place) const {
    Vec2 along = place.y_axis * (size.y / 2);
    Vec2 across = place.x_axis * (size.x / 2);
    // Makes `along` the longer half, measured after scaling, so a capsule that is wider than tall
    // lies on its side.
    if (length(along) < length(across)) std::swap(along, across);
    const float radius = length(across);
    // The round ends add `radius` beyond each end of the spine, so it is shortened by that much. A
    // size of 0.5 by 1 without scaling gives a radius of 0.25 and a spine from -0.25 to 0.25,
    // which makes the full height 1 again.
    const Vec2 spine = along - normalized(along) * radius;
    return {{place.origin - spine, place.origin + spine}, 2, radius};
}

void PolygonCollider::describe(Schema<PolygonCollider>& schema) {
    describe_collider(schema);
    schema.field("points", &PolygonCollider::points);
}

Convex PolygonCollider::shape(const Affine& place) const {
    // Works on a copy, so the stored corners stay in the shape's own space and can be placed anew
    // next time.
    Convex placed = points.outline;
    for (Vec2& point : placed.points) point = place.point(point);
    return placed;
}

void OneWayPlatform::describe(Schema<OneWayPlatform>& schema) {
    schema.field("rotational_offset", &OneWayPlatform::rotational_offset);
}

}  // namespace razmgah
