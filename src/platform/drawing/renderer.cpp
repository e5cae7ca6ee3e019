/*
 * Each frame is gathered into one batch and handed to the graphics card at the end: first the
 * world once for each camera in sight, then the UI on top. The first camera's background becomes
 * the colour the frame is cleared to, while later cameras lay theirs over what is already drawn.
 */
#include "platform/drawing/renderer.hpp"

#include <utility>

#include "platform/drawing/camera.hpp"
#include "platform/drawing/gpu.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/ui/ui.hpp"

namespace razmgah {
namespace {

// In the order of drawing, without those that an opaque background hides.
std::vector<Camera*> cameras_in_sight(const Scene& scene) {
    std::vector<Camera*> cameras = scene.find_all<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->running(); });
    // Stable, so cameras of equal depth keep the order in which the scene lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    auto first = cameras.begin();
    for (auto camera = first; camera != cameras.end(); ++camera) {
        // The last opaque background wins: with alphas 1, 0, 1 and 0.5 the first two cameras are
        // dropped. If none is opaque, all stay.
        if ((*camera)->background.a >= 1) first = camera;
    }
    cameras.erase(cameras.begin(), first);
    return cameras;
}

}  // namespace

// Constructor and destructor are defined here because `unique_ptr` needs the complete Gpu to
// delete it.
Renderer::Renderer() : gpu_(std::make_unique<Gpu>()) {}

Renderer::~Renderer() = default;

std::size_t Renderer::vertices() const {
    return gpu_->vertices_sent();
}

std::size_t Renderer::triangles() const {
    return gpu_->triangles_sent();
}

void Renderer::draw(Engine& engine, Vec2 size) {
    engine.screen_size = size;
    // Emptied now, the atlas is unlikely to run full in the middle of play.
    const int scenes = engine.scenes().loads();
    // On the first frame nothing has been seen yet, so the count is compared with itself and the
    // atlas is left alone.
    if (std::exchange(scenes_seen_, scenes).value_or(scenes) != scenes) gpu_->atlas().start_afresh();
    batch_.clear();

    const std::vector<Camera*> cameras = cameras_in_sight(engine.scene());
    for (const Camera* camera : cameras) {
        batch_.look_through(camera->world_to_screen(), size);
        if (camera != cameras.front()) batch_.quad(nullptr, batch_.visible(), {}, {}, {camera->background});
        world_.paint(engine.scene(), batch_);
    }
    // Width alone sets the scale, for both axes: a window 1920 wide over a design width of 960
    // gives 2.
    const float ui_scale = size.x / engine.ui().design_size().x;
    batch_.look_through(Affine::from({}, 0, {ui_scale, ui_scale}), size);
    engine.ui().draw(batch_);
    draw_calls_ = gpu_->draw(batch_.finish(), size, cameras.empty() ? Color{0, 0, 0} : cameras.front()->background);
}

}  // namespace razmgah
