/*
 * Builds the services in one block and drives them through a frame in a fixed order: time and
 * outside events first, then input, physics, the scene's updates, the clean-up and change of
 * scene, and at the end cameras and sound. Components and services reach each other through the
 * accessors, which hand out references into that block. Drawing is no part of it and is left to
 * whoever calls `run_frame`.
 */
#include "platform/engine.hpp"

#include "platform/ads/ads.hpp"
#include "platform/animation/animations.hpp"
#include "platform/audio/audio.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/drawing/art.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/store/save_store.hpp"
#include "platform/text/fonts.hpp"
#include "platform/ui/ui.hpp"
#include "platform/web/browser.hpp"
#include "platform/web/web.hpp"

namespace razmgah {

// Each is built after those above it. A service's constructor must not call back into the engine.
struct Engine::Services {
    Engine& engine;
    Node settings;
    // Has to stand above `animations`, `art`, `fonts` and `physics`, because their initialisers
    // read it. Members are built in the order of declaration, so moving it below them would hand
    // them an object that does not exist yet.
    Content content;
    Animations animations{content.directory() + "/animations"};
    Art art{baked_directory() + "/art", content.directory() + "/materials.yaml"};
    Fonts fonts{content.directory() + "/fonts"};

    Audio audio{};
    Browser browser{};
    Clock clock{};
    Random random{1};
    SaveStore save{};

    Physics physics{content};
    RoutineScheduler routines{clock};
    Web web{WebServer::from_settings(settings)};
    Ads ads{engine};
    Input input{};
    Ui ui{engine};
    SceneLoader scenes{engine};
    Scene scene{engine};
};

// While `new Services` is running, `services_` is still null, and each accessor goes through it. A
// service may therefore store the engine's reference in its constructor, but can use it only
// later.
Engine::Engine(const Registry& registry, const Node& settings, const std::string& content_folder)
    : services_(new Services{*this, settings, {registry, content_folder}}) {}

// Colliders call `physics()` through the engine as they are switched off and destroyed, so the
// scene is emptied while all the services still stand.
Engine::~Engine() {
    scene().clear();
}

void Engine::run_frame(double real_seconds) {
    fonts().trim();
    clock().advance(real_seconds);
    web().update();
    ads().update();
    input().begin_frame();
    // Must follow `begin_frame`, which empties the list of pressed buttons; a button pressed
    // before it would be forgotten before the scene could ask for it.
    ui().dispatch();

    physics().rewind();
    // Runs as often as the clock grants a step, which may be not at all in one frame and several
    // times in another. Code in `fixed_update` cannot count on one call per frame.
    while (clock().take_physics_step()) {
        scene().fixed_update();
        physics().step();
    }
    physics().interpolate(clock().physics_blend());

    scene().update();
    // Routines resume between the two passes, so `late_update` sees the results of both `update`
    // and the routines.
    routines().resume_due();
    scene().late_update();

    scene().free_doomed();
    scenes().finish_frame();
    drive_cameras(scene());  // after the change of scene, so that even its first picture is framed
    // Without a main camera the listener stays where it last was.
    if (const Camera* camera = Camera::main(scene())) audio().listener = camera->object().world_position();
    audio().update(clock().real_delta());
}

// clang-format off
Scene& Engine::scene() const { return services_->scene; }
SceneLoader& Engine::scenes() const { return services_->scenes; }
Content& Engine::content() const { return services_->content; }
RoutineScheduler& Engine::routines() const { return services_->routines; }
Animations& Engine::animations() const { return services_->animations; }
Art& Engine::art() const { return services_->art; }
Fonts& Engine::fonts() const { return services_->fonts; }
Physics& Engine::physics() const { return services_->physics; }
Audio& Engine::audio() const { return services_->audio; }
Input& Engine::input() const { return services_->input; }
Ui& Engine::ui() const { return services_->ui; }
Web& Engine::web() const { return services_->web; }
Ads& Engine::ads() const { return services_->ads; }
Browser& Engine::browser() const { return services_->browser; }
Clock& Engine::clock() const { return services_->clock; }
Random& Engine::random() const { return services_->random; }
SaveStore& Engine::save() const { return services_->save; }
const Node& Engine::settings() const { return services_->settings; }
// clang-format on

}  // namespace razmgah
