// An engine on a simulated clock, for tests that set up a few objects of their own.
#pragma once

#include <gmock/gmock.h>

#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"

namespace razmgah {

// Has every component and all content of the game; the scene is empty until something is loaded.
class Stage : public testing::Test {
protected:
    explicit Stage(const std::string& settings_yaml = "");

    // Replaces the scene by a YAML list of objects, started but without a frame run.
    void stage(const std::string& objects_yaml, const std::string& scene_name = "stage");
    // Loads a shipped scene, and runs its first frame.
    void load(std::string_view scene_name);
    void add_templates(const std::string& yaml);
    SceneObject& spawn(const std::string& template_name, Vec2 position = {});

    void run_frames(int count);
    void run(double duration);

    // The object of that name, active or not; the test fails if there is none.
    SceneObject& object(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const {
        return *target_on<T>(object(name), Node(std::string(name)));
    }
    // The first active component of that type.
    template <class T>
    T& the() const {
        T* found = scene().find<T>();
        if (!found) throw std::logic_error("the scene has no active component of the type wanted");
        return *found;
    }

    // What the Text on that object says.
    const std::string& text_of(std::string_view name) const;
    int coins() const;

    Scene& scene() const { return engine.scene(); }
    SaveStore& save() const { return engine.save(); }
    Clock& clock() const { return engine.clock(); }

    Registry registry;
    Engine engine;
};

}  // namespace razmgah
