// Where the hero can stand nearby, and how to get there by walking and jumping.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/ref.hpp"

namespace razmgah {
class Scene;
class SceneObject;
class Terrain;
}  // namespace razmgah

namespace razmgah::playtest {

struct Legs {
    float run_speed = 0;
    float jump_height = 0;
    float gravity = 0;

    // How far a throw of that height carries before it comes down at `rise` above its start.
    float flight(float height, float rise) const;
};

// A place to stand on, about a unit from the next.
struct Spot {
    Vec2 at;
    Ref<SceneObject> carrier;  // the moving platform that it lies on
    Vec2 on_carrier;
    float throw_height = 0;  // of a springboard that stands here
    float draught = 0;       // the height of the updraft whose top this is
    bool hurts = false;
    bool taken = false;   // by an enemy, so it is no place to land
    bool fading = false;  // about to vanish, so it is none either

    // Where it has moved to since the survey.
    Vec2 now() const;
    // Whether the other is a mere step away, along the floor or down from it.
    bool steps_to(const Spot& other) const;
};

// The ways from where the hero stands, as the level is at this moment.
class Routes {
public:
    Routes(const Scene& scene, Vec2 feet, const Legs& legs);

    // None if the hero stands on nothing known.
    const Spot* here() const { return start_ ? &spots_[*start_] : nullptr; }
    // The furthest on in the level that can be reached.
    const Spot* furthest() const;
    // The spot below a point, if it can be reached within that cost, which is about the length of the way.
    const Spot* below(Vec2 point, float greatest_drop, float greatest_cost) const;
    const Spot& first_step_to(const Spot& goal) const;
    // Whether the whole way is level floor.
    bool is_plain_walk_to(const Spot& goal) const;

private:
    struct Block {
        Rect bounds;
        bool one_way;
    };
    struct Way {
        float cost;
        std::size_t from;
    };

    void survey_boxes(const Scene& scene);
    void survey_updrafts(const Scene& scene);
    void survey_terrain();
    void mark_spots(const Scene& scene);
    bool is_ground(Vec2 point) const;
    bool is_blocked(Vec2 point, bool falling = false) const;
    bool has_room(Vec2 feet) const;
    bool is_clear(Vec2 from, Vec2 to) const;
    std::optional<float> cost_of(const Spot& from, const Spot& to) const;
    void find_ways();
    std::size_t index_of(const Spot& spot) const { return std::size_t(&spot - spots_.data()); }

    Legs legs_;
    Rect window_;
    std::vector<const Terrain*> terrains_;
    std::vector<Block> blocks_;
    std::vector<Spot> spots_;
    std::vector<Way> ways_;
    std::optional<std::size_t> start_;
};

}  // namespace razmgah::playtest
