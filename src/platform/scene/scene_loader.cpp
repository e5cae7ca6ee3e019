/*
 * Collects requests for another scene during the frame and carries them out in finish_frame. A
 * direct request goes straight into the pending name, while a gradual one advances by one stage
 * per call and then fills the same slot. There is one slot, so the last request to reach it wins.
 */
#include "platform/scene/scene_loader.hpp"

#include <utility>

#include "platform/content/content.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

const std::string* SceneLoader::resolve(std::string_view name) const {
    const std::string* scene = engine_.content().resolve_scene(name);
    if (!scene) log_warning("{}", unknown_name("scene", name, engine_.content().scene_names()));
    return scene;
}

std::string SceneLoader::name_at(int index) const {
    const Names& names = engine_.content().scene_names();
    // An index out of range becomes a name such as "#7", which resolve then reports like any
    // unknown name.
    return index >= 0 && std::size_t(index) < names.size() ? names[std::size_t(index)] : fmt::format("#{}", index);
}

void SceneLoader::load(std::string_view name) {
    if (const std::string* scene = resolve(name)) {
        next_ = *scene;
        // A callback left by a gradual load belongs to the scene that this request has just
        // displaced.
        on_switch_ = nullptr;
    }
}

void SceneLoader::load(int index) {
    load(name_at(index));
}

std::shared_ptr<const SceneLoad> SceneLoader::load_async(std::string_view name, std::function<void()> on_switch) {
    const std::string* scene = resolve(name);
    // Already done, so that a caller waiting for the end does not wait forever; its progress stays
    // 0 and the callback is dropped.
    if (!scene) return std::make_shared<SceneLoad>(SceneLoad{std::string(name), 0, true});
    return under_way_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{*scene, 0, false, std::move(on_switch)}));
}

std::shared_ptr<const SceneLoad> SceneLoader::load_async(int index, std::function<void()> on_switch) {
    return load_async(name_at(index), std::move(on_switch));
}

void SceneLoader::finish_frame() {
    // A frame to read the file, a frame to show that it is ready, and then the switch.
    for (const auto& load : under_way_) {
        // The stage is read from the progress, which goes from 0 to 0.45, 0.9 and 1 in three
        // calls.
        if (load->progress == 0) {
            engine_.content().scene(load->scene);
            load->progress = SceneLoad::ready / 2;
        } else if (load->progress < SceneLoad::ready) {
            load->progress = SceneLoad::ready;
        } else {
            next_ = load->scene;
            on_switch_ = std::move(load->on_switch);
            load->progress = 1;
            load->done = true;
        }
    }
    std::erase_if(under_way_, [](const auto& load) { return load->done; });

    // Emptied before the switch, so that a load requested by a start() in the new scene is kept
    // for the next call.
    if (const auto name = std::exchange(next_, std::nullopt)) {
        engine_.scene().replace(*name, engine_.content().scene(*name));
        // Comes after the replacement, which is what ends the routines of the old scene's
        // components.
        engine_.routines().drop_ended();
        ++loads_;
        log_debug("loaded scene {}", *name);
        if (const auto switched = std::exchange(on_switch_, nullptr)) switched();
    }
}

}  // namespace razmgah
