#include "survey.hpp"

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah::playtest {
namespace {

bool holds(std::span<const Blueprint> objects, const ComponentType& type) {
    return std::ranges::any_of(objects, [&](const Blueprint& object) {
        return std::ranges::count(object.components, &type, &ComponentBlueprint::type) > 0 ||
               holds(object.children, type);
    });
}

// The templates that a scene's fields and actions refer to, and those that they refer to in turn.
std::vector<Template> spawnable_in(Engine& engine, const std::string& scene) {
    auto& sources = engine.content().templates();
    for (auto& [name, source] : sources) source.handed_out = false;
    engine.scene().check(engine.content().scene(scene));

    std::vector<TemplateSource*> seen;
    std::vector<Template> found;
    for (std::size_t before = 1; before != seen.size();) {
        before = seen.size();
        for (auto& [name, source] : sources) {
            if (!source.handed_out || std::ranges::count(seen, &source) > 0) continue;
            seen.push_back(&source);
            engine.scene().check({&found.emplace_back(source).blueprint(), 1});
        }
    }
    return found;
}

}  // namespace

std::optional<Home> find_home(Engine& engine, const ComponentType& type) {
    // The first scene is meant to be loaded once per run, so it is the last resort.
    Names scenes = engine.content().scene_names();
    if (!scenes.empty()) std::ranges::rotate(scenes, scenes.begin() + 1);
    for (const std::string& scene : scenes) {
        if (holds(engine.content().scene(scene), type)) return Home{scene};
        for (const Template panel : spawnable_in(engine, scene)) {
            if (holds({&panel.blueprint(), 1}, type)) return Home{scene, panel};
        }
    }
    // A panel that nothing opens yet is shown over the first of those scenes.
    for (const Template panel : engine.content().whole_templates()) {
        if (!scenes.empty() && holds({&panel.blueprint(), 1}, type)) return Home{scenes.front(), panel};
    }
    return std::nullopt;
}

Names unused_types(Engine& engine) {
    std::vector<Blueprint> everything;
    for (const std::string& scene : engine.content().scene_names()) {
        std::ranges::copy(engine.content().scene(scene), std::back_inserter(everything));
        engine.scene().check(engine.content().scene(scene));  // which brings out the templates written in place
    }
    for (const Template source : engine.content().whole_templates()) everything.push_back(source.blueprint());

    Names unused;
    for (const auto& [name, type] : engine.content().registry().types()) {
        if (!holds(everything, type)) unused.push_back(name);
    }
    return unused;
}

}  // namespace razmgah::playtest
