// Draws a frame: the world through its cameras, and the UI over it.
#pragma once

#include <optional>

#include "platform/drawing/batch.hpp"
#include "platform/drawing/world_pass.hpp"

namespace razmgah {

class Gpu;

// Make it after the Window, and let it go first.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // `size` is the window's, in pixels; it becomes the engine's `screen_size`.
    void draw(Engine& engine, Vec2 size);

    // Of the last frame.
    int draw_calls() const { return draw_calls_; }
    // What the last frame handed to the graphics driver.
    std::size_t vertices() const;
    std::size_t triangles() const;

private:
    std::unique_ptr<Gpu> gpu_;
    Batch batch_;
    WorldPass world_;
    int draw_calls_ = 0;
    std::optional<int> scenes_seen_;
};

}  // namespace razmgah
