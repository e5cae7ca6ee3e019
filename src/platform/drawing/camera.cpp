/*
 * Works out what a camera sees from its field of view, its object's position and the engine's
 * screen size. view_size_at holds the lens formula, and the other measures and the mapping to the
 * screen all build on it. Nothing is cached, so a moved object or a resized window counts at the
 * next call.
 */
#include "platform/drawing/camera.hpp"

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

// How far the eye is from the world's plane.
constexpr float eye_distance = 4 * std::numbers::sqrt3_v<float>;

}  // namespace

void Camera::describe(Schema<Camera>& schema) {
    schema.field("field_of_view", &Camera::field_of_view);
    schema.field("depth", &Camera::depth);
    schema.field("background", &Camera::background);
}

Camera* Camera::main(const Scene& scene) {
    Camera* top = nullptr;
    for (Component* component : scene.find_all(type_id<Camera>())) {
        auto* camera = static_cast<Camera*>(component);
        // Among equal depths the last one found wins.
        if (camera->running() && (!top || camera->depth >= top->depth)) top = camera;
    }
    return top;
}

Vec2 Camera::view_size_at(float field_of_view, Vec2 screen_size) {
    // The clamp keeps the tangent positive and finite.
    const float height = 2 * eye_distance * std::tan(radians(std::clamp(field_of_view, 1.0F, 179.0F)) / 2);
    return {height * screen_size.x / screen_size.y, height};
}

float Camera::view_height() const {
    return view_size().y;
}

Vec2 Camera::view_size() const {
    return view_size_at(field_of_view, engine().screen_size);
}

Rect Camera::visible_rect() const {
    return Rect::around(object().world_position(), view_size());
}

Affine Camera::world_to_screen() const {
    const Vec2 screen = engine().screen_size;
    // The world's y points up and the screen's down, hence the negative factor. A screen 600
    // pixels high at 60 degrees gives 600 / 8 = 75 pixels to a unit.
    const float zoom = screen.y / view_height();
    return Affine::from(screen / 2, 0, {zoom, -zoom}) * Affine::from(-object().world_position());
}

}  // namespace razmgah
