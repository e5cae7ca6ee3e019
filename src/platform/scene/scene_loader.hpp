// Changes from one scene to another. The change itself always happens at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace razmgah {

class Engine;

struct SceneLoad {
    static constexpr float ready = 0.9F;  // the progress at which only the switch is left

    std::string scene;
    float progress = 0;  // 1 when done
    bool done = false;
    std::function<void()> on_switch;  // runs right after the new scene has taken over, before anything sees it
};

// A name or index that is no scene is logged, and the current scene goes on.
class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // Changes scene in this frame.
    void load(std::string_view name);
    void load(int index);
    // Loads over the next few frames, while the current scene goes on.
    std::shared_ptr<const SceneLoad> load_async(std::string_view name, std::function<void()> on_switch = {});
    std::shared_ptr<const SceneLoad> load_async(int index, std::function<void()> on_switch = {});

    // How many scenes have been loaded so far.
    int loads() const { return loads_; }

    // The engine's side.
    void finish_frame();

private:
    const std::string* resolve(std::string_view name) const;
    std::string name_at(int index) const;

    Engine& engine_;
    std::optional<std::string> next_;
    std::function<void()> on_switch_;  // of the load that brings `next_`
    std::vector<std::shared_ptr<SceneLoad>> under_way_;
    int loads_ = 0;
};

}  // namespace razmgah
