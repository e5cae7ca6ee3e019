// The base of everything that gives a scene object its behaviour or its looks.
#pragma once

#include <functional>

#include "platform/scene/routine.hpp"
#include "platform/scene/scene_object.hpp"

namespace razmgah {

class Collider;
class Engine;
class Input;
class Random;
class SaveStore;
struct ComponentType;
template <class T>
class Schema;

// A component type also has `static void describe(Schema<T>&)`, which names its fields and operations.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // Once, when the object is first active and every field is set; disabled components start too.
    virtual void start() {}
    // While enabled and active: in each physics step, in each frame, and in each frame after the animations.
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    // Whenever `running()` changes. Objects that wake together all get on_enable before any of them starts.
    virtual void on_enable() {}
    virtual void on_disable() {}
    // At the end of the frame in which a started component is destroyed or its scene ends.
    virtual void on_destroy() {}

    // After a physics step; these reach disabled components too.
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(Collider& /*other*/) {}
    virtual void on_collision_stay(Collider& /*other*/) {}
    virtual void on_collision_exit(Collider& /*other*/) {}

    // A finger goes down on this object's control, and comes up again.
    virtual void on_pointer_down() {}
    virtual void on_pointer_up() {}

    SceneObject& object() const { return *object_; }
    const ComponentType& component_type() const { return *type_; }
    Scene& scene() const { return object_->scene(); }
    Engine& engine() const;
    SaveStore& save() const;
    Clock& clock() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an active object.
    bool running() const { return running_; }
    // Destroyed in this frame: it is still there until the frame ends, but gets no more calls from the platform.
    bool doomed() const { return doomed_; }
    // Removes this component from its object at the end of the frame. Its routines end at once.
    void remove();

    // The routine that only waits and then does one thing.
    TimedRoutine after(float delay, std::function<void()> action);

private:
    friend class Scene;
    friend class SceneObject;
    friend struct TimedRoutine::promise_type;

    void refresh_running();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t routine_epoch_ = 0;  // raising it ends the routines started before
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
};

// A small number for each component class, which the scene's index is sorted by.
std::size_t next_type_id();
template <class T>
std::size_t type_id() {
    static const std::size_t id = next_type_id();
    return id;
}

}  // namespace razmgah
