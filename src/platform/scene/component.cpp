/*
 * Links a component to the services of its engine, and keeps `running_` in step with its own flag
 * and its object's activity.
 */
#include "platform/scene/component.hpp"

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {

std::size_t next_type_id() {
    static std::size_t count = 0;
    return count++;
}

Engine& Component::engine() const {
    return scene().engine();
}

SaveStore& Component::save() const {
    return engine().save();
}

Clock& Component::clock() const {
    return engine().clock();
}

Random& Component::random() const {
    return engine().random();
}

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh_running();
}

void Component::refresh_running() {
    // A doomed component that is running may go on, but once stopped it cannot start again.
    const bool should_run = enabled_ && object_->active() && (running_ || !doomed_);
    if (should_run == running_) return;
    // Stored before the hooks, so a hook that calls `set_enabled` compares against the new state.
    running_ = should_run;
    if (running_) {
        on_enable();
    } else {
        on_disable();
    }
}

void Component::remove() {
    scene().doom(*this);
}

TimedRoutine Component::after(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace razmgah
