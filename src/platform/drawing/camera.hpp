// A view of the world, centred on its object.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// Cameras are drawn from the lowest `depth` up, and each fills the screen: one with an opaque background hides those
// before it. Screen points are in pixels from the top left.
class Camera : public Component {
public:
    static void describe(Schema<Camera>& schema);
    // The running camera that is drawn last, if there is any.
    static Camera* main(const Scene& scene);

    // What a camera with that lens would see.
    static Vec2 view_size_at(float field_of_view, Vec2 screen_size);

    // In world units: 8 at 60 degrees.
    float view_height() const;
    Vec2 view_size() const;
    Rect visible_rect() const;
    Affine world_to_screen() const;
    Vec2 to_screen(Vec2 world_point) const { return world_to_screen().point(world_point); }
    Vec2 to_world(Vec2 screen_point) const { return world_to_screen().inverse().point(screen_point); }

    float field_of_view = 60;  // degrees, from top to bottom
    int depth = 0;
    Color background{0, 0, 0};
};

}  // namespace razmgah
