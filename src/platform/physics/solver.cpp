/*
 * Keeps a Box2D world that mirrors the running bodies and the solid colliders, and simulates one
 * step at a time in it. The scene is the authority between steps: each step first copies places,
 * shapes and motion into the mirror, runs Box2D, and then writes the results back to the dynamic
 * bodies. Fixtures are rebuilt only when their Recipe changes, and each points back to its Solid,
 * through which the contact callbacks find layers, colliders and one-way platforms. Touches that
 * hold end up in the list that the caller passes in.
 */
#include "platform/physics/solver.hpp"

#include <unordered_map>

#include <box2d/box2d.h>

#include "platform/clock/clock.hpp"
#include "platform/physics/rigidbody.hpp"

namespace razmgah {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
constexpr float least_mass = 1e-4F;
constexpr float inertia_per_mass = 0.1F;  // as of a disc about one unit wide
constexpr float thinnest_shape = 0.01F;   // Box2D aborts on shapes without area
constexpr float rounding = 5e-4F;         // smaller differences between transforms are no change

// A one-way platform holds a body whose feet are no deeper in it than this, and which is not on its way up.
constexpr float one_way_depth = 0.15F;
constexpr float one_way_rising_speed = 1;

b2Vec2 to_box2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 from_box2d(b2Vec2 v) {
    return {v.x, v.y};
}

bool near(Vec2 a, Vec2 b) {
    return dot(a - b, a - b) < rounding * rounding;
}

Affine frame_of(const b2Body& body) {
    const b2Transform& frame = body.GetTransform();
    return {{frame.q.c, frame.q.s}, {-frame.q.s, frame.q.c}, from_box2d(frame.p)};
}

// Says whether the body was anywhere else.
bool teleport(b2Body& body, Vec2 position, float angle) {
    const bool there = near(position, from_box2d(body.GetPosition())) &&
                       std::abs(std::remainder(angle - body.GetAngle(), 2 * pi)) < rounding;
    if (there || !std::isfinite(position.x + position.y + angle)) return false;
    body.SetTransform(to_box2d(position), angle);
    return true;
}

struct Body {
    b2Body* box2d = nullptr;
    b2Joint* rail = nullptr;  // holds the frozen axis
    Vec2 rail_direction;
    // Where the mirror stood just before the step, so that read_motion can tell how far the step
    // took it.
    Vec2 start_position;
    float start_angle = 0;
};

// All that the fixtures of a collider were made from.
struct Recipe {
    b2Body* body = nullptr;
    Affine place;  // relative to the body; scale and mirroring are in here
    Rect own_bounds;
    int layer = 0;
    float friction = 0;
    float bounciness = 0;

    bool matches(const Recipe& other) const {
        // The relative place is worked out anew in each step and picks up rounding, hence near()
        // here and exact comparison for the plain settings.
        return body == other.body && near(place.x_axis, other.place.x_axis) && near(place.y_axis, other.place.y_axis) &&
               near(place.origin, other.place.origin) && own_bounds == other.own_bounds && layer == other.layer &&
               friction == other.friction && bounciness == other.bounciness;
    }
};

struct Solid {
    Collider* collider = nullptr;
    const OneWayPlatform* one_way = nullptr;
    // Made when first needed and kept until the collider is forgotten, even if a Rigidbody takes
    // over in the meantime.
    b2Body* anchor = nullptr;  // the static body of a collider that has no Rigidbody
    Recipe recipe;
    std::vector<b2Fixture*> fixtures;

    static Solid& of(b2Fixture* fixture) { return *reinterpret_cast<Solid*>(fixture->GetUserData().pointer); }

    // Needs recipe.body to be alive still. The emptied recipe has no body and so matches nothing,
    // which makes the next place() build again.
    void clear() {
        for (b2Fixture* fixture : fixtures) recipe.body->DestroyFixture(fixture);
        fixtures.clear();
        recipe = {};
    }

    void build(const Recipe& wanted) {
        clear();
        recipe = wanted;
        // Written as a negation so that NaN is turned away too. The recipe stays set, so a
        // flattened collider is not tried again until something changes.
        if (!(std::abs(recipe.place.determinant()) > thinnest_shape * thinnest_shape)) return;

        const auto loops = collider->loops();
        for (const auto& loop : loops) add_loop(loop);
        if (!loops.empty()) return;

        std::vector<Convex> pieces;
        collider->add_pieces(recipe.place, collider->bounds_at(recipe.place), pieces);
        for (const Convex& piece : pieces) add_piece(piece);
    }

private:
    void add(const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        // Box2D mixes two frictions by the root of their product, which a negative one could turn
        // into NaN.
        definition.friction = std::max(recipe.friction, 0.0F);
        definition.restitution = recipe.bounciness;
        // The address holds because unordered_map does not move its elements when it grows, nor
        // when one is extracted.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures.push_back(recipe.body->CreateFixture(&definition));
    }

    void add_loop(const std::vector<Vec2>& loop) {
        std::vector<b2Vec2> vertices;
        for (const Vec2 point : loop) vertices.push_back(to_box2d(recipe.place.point(point)));
        // A chain is solid from one side only, and its winding decides which. Mirroring flips the
        // winding, so the order is turned back.
        if (recipe.place.determinant() < 0) std::ranges::reverse(vertices);
        b2ChainShape chain;
        chain.CreateLoop(vertices.data(), int(vertices.size()));
        add(chain);
    }

    void add_piece(const Convex& piece) {
        if (piece.count > 2) return add_polygon(piece);
        if (piece.radius < thinnest_shape) return;
        for (const Vec2 center : piece.corners()) {
            b2CircleShape circle;
            circle.m_p = to_box2d(center);
            circle.m_radius = piece.radius;
            add(circle);
        }
        if (piece.count == 1) return;

        // A capsule's middle is a little slimmer than its ends, so that its corners catch on nothing.
        const Vec2 spine = piece.points[1] - piece.points[0];
        const Vec2 side = normalized({spine.y, -spine.x}) * (piece.radius - 2 * b2_polygonRadius);
        // The rectangle runs from -1 to 1 across the spine and from 0 to 1 along it. For points
        // (0, 0) and (0, 2) this gives corners at y 0 and 2, with `side` as half the width.
        add_polygon(Convex::box({{-1, 0}, {1, 1}}, {side, spine, piece.points[0]}));
    }

    void add_polygon(const Convex& piece) {
        std::array<b2Vec2, Convex::most_points> vertices;
        std::ranges::transform(piece.corners(), vertices.begin(), to_box2d);
        float area = 0;
        for (std::size_t i = 2; i < piece.count; ++i) {
            // Sums a fan of triangles around the first corner. The sign depends on the winding, so
            // only the size is used.
            area += b2Cross(vertices[i - 1] - vertices[0], vertices[i] - vertices[0]) / 2;
        }
        // Drops slivers by their average thickness: a box of 2 by 0.005 has an area of 0.01, below
        // the limit of about 0.02, while 2 by 0.02 has 0.04 and stays.
        if (std::abs(area) <= thinnest_shape * length(piece.bounds().size())) return;
        b2PolygonShape polygon;
        polygon.Set(vertices.data(), int(piece.count));
        add(polygon);
    }
};

// How far the body's lowest point lies along `up`.
float foot_level(const b2Body& body, Vec2 up) {
    float lowest = b2_maxFloat;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        lowest = std::min({lowest, dot(from_box2d(box.lowerBound), up), dot(from_box2d(box.upperBound), up)});
    }
    return lowest;
}

// Judged by the feet of the whole body, or one with two colliders could come to hang from the upper one.
bool passes_through(b2Contact& contact, b2Fixture* platform, b2Fixture* visitor) {
    const OneWayPlatform* one_way = Solid::of(platform).one_way;
    if (!one_way) return false;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B; turned round if need be, it points from
    // the platform to the visitor.
    const Vec2 outward = from_box2d(platform == contact.GetFixtureA() ? manifold.normal : -manifold.normal);
    const Vec2 up = rotated({0, 1}, one_way->rotational_offset);
    // The manifold's point lies midway between the two surfaces, and the separation is negative
    // while they overlap. With feet at 9.96 in a platform whose top is at 10, the point is at 9.98
    // and the separation -0.04, which gives 10 again.
    const float surface = dot(from_box2d(manifold.points[0]), up) - manifold.separations[0] / 2;
    const b2Body& body = *visitor->GetBody();
    // Lets through what touches the platform more than 60 degrees away from its up direction, what
    // stands too deep in it and what is leaving it fast enough.
    return dot(outward, up) < 0.5F || foot_level(body, up) < surface - one_way_depth ||
           dot(from_box2d(body.GetLinearVelocity()), outward) > one_way_rising_speed;
}

}  // namespace

// The world calls back into this object for filtering and contacts, so its address must not change
// while it lives.
class Solver::World final : b2ContactFilter, b2ContactListener {
public:
    explicit World(const LayerMatrix& matrix) : matrix_(matrix) {
        world_.SetContactFilter(this);
        world_.SetContactListener(this);
        // A sleeper would miss that its ground has moved, and would report no contacts.
        world_.SetAllowSleeping(false);
    }

    Body& mirror(const Rigidbody& source) {
        Body& body = bodies_[&source];
        if (!body.box2d) body.box2d = new_body();
        return body;
    }

    void place(const Rigidbody& source, bool dynamic, Vec2 free_axes) {
        Body& body = mirror(source);
        body.box2d->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
        const SceneObject& object = source.object();
        const bool moved = teleport(*body.box2d, object.world_position(), radians(object.world_rotation()));
        body.start_position = from_box2d(body.box2d->GetPosition());
        body.start_angle = body.box2d->GetAngle();

        // Only a dynamic body with exactly one free axis needs a rail: freeze_x leaves (0, 1), a
        // vertical line. A teleport lays it anew, or the joint would drag the body back to its old
        // line.
        const Vec2 rail_direction = dynamic && free_axes.x != free_axes.y ? free_axes : Vec2{};
        if (moved || rail_direction != body.rail_direction) lay_rail(body, rail_direction);
    }

    void place(Collider& collider) {
        // Triggers have no fixtures at all; TriggerSearch finds their overlaps. Turning a solid
        // collider into a trigger removes what it had here.
        if (collider.trigger) return forget(collider);

        Solid& solid = solids_[&collider];
        solid.collider = &collider;
        const Affine place = collider.place();
        const Rigidbody* owner = collider.body();
        if (!owner) {
            if (!solid.anchor) solid.anchor = new_body();
            // Only the origin goes to the anchor, while rotation and scale stay in the recipe. A
            // collider that merely slides thus keeps its fixtures.
            teleport(*solid.anchor, place.origin, 0);
        }
        b2Body* body = owner ? mirror(*owner).box2d : solid.anchor;
        const bool can_be_platform = body->GetType() != b2_dynamicBody;
        // Looked up in each step, since the component can come, go or be switched off without any
        // change to the recipe.
        solid.one_way = can_be_platform ? collider.object().get<OneWayPlatform>() : nullptr;
        if (solid.one_way && !solid.one_way->running()) solid.one_way = nullptr;

        // New fixtures find their contacts within the same step, so the game sees no break in them.
        const Recipe wanted{body,
                            frame_of(*body).inverse() * place,
                            collider.bounds_at({}),
                            collider.object().layer,
                            collider.friction,
                            collider.bounciness};
        if (!wanted.matches(solid.recipe)) solid.build(wanted);
    }

    void step(Vec2 gravity, std::vector<Touch>& touches) {
        touches_ = &touches;
        world_.SetGravity(to_box2d(gravity));
        world_.Step(physics_step, velocity_iterations, position_iterations);
    }

    void forget(const Rigidbody& source) {
        const auto entry = bodies_.extract(&source);
        if (!entry) return;
        b2Body* body = entry.mapped().box2d;
        while (b2Fixture* fixture = body->GetFixtureList()) Solid::of(fixture).clear();
        world_.DestroyBody(body);
    }

    void forget(const Collider& collider) {
        const auto entry = solids_.extract(&collider);
        if (!entry) return;
        entry.mapped().clear();
        if (entry.mapped().anchor) world_.DestroyBody(entry.mapped().anchor);
    }

private:
    b2Body* new_body() {
        const b2BodyDef definition;
        return world_.CreateBody(&definition);
    }

    // A wheel joint without a spring keeps a body on a line and lets it turn.
    void lay_rail(Body& body, Vec2 direction) {
        if (body.rail) world_.DestroyJoint(body.rail);
        body.rail = nullptr;
        body.rail_direction = direction;
        if (direction == Vec2{}) return;
        b2WheelJointDef definition;
        definition.Initialize(rail_holder_, body.box2d, body.box2d->GetPosition(), to_box2d(direction));
        body.rail = world_.CreateJoint(&definition);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // One lookup is enough because configure fills the matrix both ways.
        return matrix_[std::size_t(Solid::of(a).recipe.layer)].contains(Solid::of(b).recipe.layer);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (passes_through(*contact, a, b) || passes_through(*contact, b, a)) {
            // Holds for the present step only, so PreSolve judges the contact afresh in the next.
            // A contact that lets the body through is not reported as a touch.
            contact->SetEnabled(false);
        } else {
            // One pair can arrive several times, once for each pair of fixtures that touch;
            // ContactEvents removes the repeats.
            touches_->emplace_back(*Solid::of(a).collider, *Solid::of(b).collider);
        }
    }

    const LayerMatrix& matrix_;
    b2World world_{{0, 0}};
    // Has to come after world_, which creates it. It stays static at the origin as the fixed end
    // of all rails.
    b2Body* rail_holder_ = new_body();
    std::unordered_map<const Rigidbody*, Body> bodies_;
    std::unordered_map<const Collider*, Solid> solids_;
    std::vector<Touch>* touches_ = nullptr;
};

Solver::Solver(const LayerMatrix& matrix) : world_(std::make_unique<World>(matrix)) {}

Solver::~Solver() = default;

void Solver::step(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders, Vec2 gravity,
                  std::vector<Touch>& touches) {
    // A kinematic body carries its children, so all of them move before the first place is copied.
    // Colliders follow the bodies, whose mirrors must have their place and type by then.
    for (Rigidbody* body : bodies) body->begin_step();
    for (Rigidbody* body : bodies) world_->place(*body, body->dynamic(), body->free_axes());
    for (Collider* collider : colliders) world_->place(*collider);
    // After the fixtures, since Box2D resets the mass whenever one is removed.
    for (Rigidbody* body : bodies) write_motion(*body);
    world_->step(gravity, touches);
    for (Rigidbody* body : bodies) read_motion(*body);
}

void Solver::write_motion(Rigidbody& body) {
    b2Body& mirror = *world_->mirror(body).box2d;
    const bool dynamic = body.dynamic();
    const float mass = std::max(body.mass, least_mass);
    // The center of mass is put at the object's own position, wherever its colliders are, so the
    // body turns about that point.
    const b2MassData mass_data{mass, {0, 0}, mass * inertia_per_mass};
    // Comes before the mass data, because changing it makes Box2D work out the mass from the
    // fixtures again.
    mirror.SetFixedRotation(body.freeze_rotation);
    mirror.SetMassData(&mass_data);
    mirror.SetBullet(body.continuous);
    mirror.SetGravityScale(body.freeze_y ? 0 : body.gravity_scale);
    mirror.SetLinearDamping(body.drag);
    mirror.SetAngularDamping(body.angular_drag);
    // A body that is not dynamic was already moved by begin_step, and a velocity here would move
    // it a second time.
    mirror.SetLinearVelocity(to_box2d(dynamic ? body.velocity : Vec2{}));
    mirror.SetAngularVelocity(dynamic ? radians(body.angular_velocity) : 0);
    mirror.ApplyForceToCenter(to_box2d(body.force_ * body.free_axes()), true);
    body.force_ = {};
}

void Solver::read_motion(Rigidbody& body) {
    if (!body.dynamic()) return;
    // A body above this one must have reached its place first. Reading one twice does no harm.
    SceneObject& object = body.object();
    // The shift below starts from the world position, which still changes when a body higher up is
    // moved.
    if (Rigidbody* above = Rigidbody::at_or_above(object.parent())) read_motion(*above);

    const Body& mirror = world_->mirror(body);
    const Vec2 position = from_box2d(mirror.box2d->GetPosition());
    const float angle = degrees(mirror.box2d->GetAngle());
    body.velocity = from_box2d(mirror.box2d->GetLinearVelocity()) * body.free_axes();
    body.angular_velocity = degrees(mirror.box2d->GetAngularVelocity());
    // Measured from the mirror's own start, so the ride on a moving parent does not count as the
    // body's motion.
    body.last_motion_ = (position - mirror.start_position) * body.free_axes();
    body.last_turn_ = angle - degrees(mirror.start_angle);
    // The frozen axis is left out, so any slack in the rail does not reach the object. The turn
    // takes the short way: from 5 to 370 degrees is a turn of 5, not 365.
    body.shift((position - object.world_position()) * body.free_axes(),
               body.freeze_rotation ? 0 : std::remainder(angle - object.world_rotation(), 360.0F));
}

void Solver::forget(const Rigidbody& body) {
    world_->forget(body);
}

void Solver::forget(const Collider& collider) {
    world_->forget(collider);
}

}  // namespace razmgah
