/*
 * Builds the whole engine with the game's own registry and content, and drives it by hand at 60
 * frames a second. Scenes are made from YAML or loaded by name, and their time passes as a test
 * runs frames.
 */
#include "support/stage.hpp"

#include "app/game.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "shell/settings.hpp"

namespace razmgah {
namespace {

constexpr int frame_rate = 60;

}  // namespace

// The registry has to be declared before the engine, which is built with it.
Stage::Stage(const std::string& settings_yaml)
    : registry(game_registry()),
      engine(registry, settings_with(Node::parse(settings_yaml, "settings.yaml")), content_directory()) {}

void Stage::stage(const std::string& objects_yaml, const std::string& scene_name) {
    const Node objects = Node::parse(objects_yaml, "stage.yaml");
    engine.content().add_scene(scene_name, objects.with_entries({{Node("objects"), objects}}));
    engine.scenes().load(scene_name);
    // Ending a frame carries out the load without running one.
    engine.scenes().finish_frame();
}

void Stage::load(std::string_view scene_name) {
    engine.scenes().load(scene_name);
    engine.scenes().finish_frame();
    run_frames(1);
}

void Stage::add_templates(const std::string& yaml) {
    engine.content().add_templates(Node::parse(yaml, "templates.yaml"));
}

SceneObject& Stage::spawn(const std::string& template_name, Vec2 position) {
    return *scene().spawn(engine.content().find_template(Node(template_name)), position);
}

void Stage::run_frames(int count) {
    for (int i = 0; i < count; ++i) engine.run_frame(1.0 / frame_rate);
}

// Rounded to whole frames: 1.3 s are 78 frames, and 0.05 s are 3.
void Stage::run(double duration) {
    run_frames(int(std::lround(duration * frame_rate)));
}

SceneObject& Stage::object(std::string_view name) const {
    return Binding{scene().root()}.find(Node(std::string(name)));
}

const std::string& Stage::text_of(std::string_view name) const {
    return get<Text>(name).text;
}

int Stage::coins() const {
    return save().get(keys::coin);
}

}  // namespace razmgah
