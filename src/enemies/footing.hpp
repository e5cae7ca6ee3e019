// Keeps a walking enemy from going where the chase alone would take it.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Collider;
class Enemy;

// The enemy stops at pits, walls and fences and at its reach of the player, waits a little apart from its fellows, and
// advances only in its "Walk" state. While it has to wait, its animator has the flag "held". How broad it is, is told
// by its `Bulk`, if it has one.
class Footing : public Component {
public:
    static void describe(Schema<Footing>& schema);

    void start() override;
    void fixed_update() override;
    void on_collision_stay(Collider& other) override;

    float half_width = 0.3F;

private:
    void look_around(const Enemy& enemy);
    bool can_step(float direction, bool was_open);
    // The room between this one and the nearest fellow on its way to the player, up to the most that matters.
    float room_to_fellow_ahead(const Enemy& enemy) const;
    // What it takes up along the ground.
    Rect breadth() const;
    void lay_corpse_down();

    Ref<Enemy> enemy_;
    Ref<Collider> bulk_;
    Ref<Collider> ground_;  // what it last found ahead, for as long as it touches no other part of the level
    Vec2 place_;
    Vec2 looked_from_;
    float stop_range_ = 0;
    int steps_to_next_look_ = 0;
    bool left_open_ = true;
    bool right_open_ = true;
    bool queueing_ = false;
    bool crowded_ = false;
};

}  // namespace razmgah
