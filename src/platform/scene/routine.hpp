// Routines that run in steps, with waits between them.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/scene/ref.hpp"

namespace razmgah {

class Clock;
class Component;

// The return type of a coroutine that is a member of a component, or takes its owner as the first argument.
// Calling it starts it: it runs at once up to its first wait. It goes on while the owner is disabled, and never wakes
// again once the owner is removed or its object is deactivated or destroyed. Take other arguments by value.
struct TimedRoutine {
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { none, frame, game_time, real_time };

        bool await_ready() const { return kind == Kind::none; }
        void await_suspend(Handle routine) const;
        void await_resume() const {}

        Kind kind;
        float duration = 0;
    };

    struct promise_type {
        template <class Owner, class... Args>
        explicit promise_type(Owner& component, const Args&... /*arguments*/) {
            adopt(component);
        }

        TimedRoutine get_return_object() const { return {}; }
        // The routine of an inactive owner is parked before its first step, and dropped at the next frame.
        Wait initial_suspend() const { return {is_ended() ? Wait::Kind::frame : Wait::Kind::none}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        void adopt(Component& component);
        bool is_ended() const;

        Ref<Component> owner;
        std::uint32_t epoch = 0;
    };
};

inline TimedRoutine::Wait next_frame() {
    return {TimedRoutine::Wait::Kind::frame};
}
// Game time, which stands still during a pause.
inline TimedRoutine::Wait seconds(float duration) {
    return {TimedRoutine::Wait::Kind::game_time, duration};
}
inline TimedRoutine::Wait real_seconds(float duration) {
    return {TimedRoutine::Wait::Kind::real_time, duration};
}

// Holds the waiting routines. A frame costs nothing for those that are not due.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Wakes the routines that are due, and throws on what any routine has thrown since the last call.
    void resume_due();
    // Frees the routines whose owners are gone, without waiting for their time to come.
    void drop_ended();
    std::size_t waiting() const;

private:
    friend struct TimedRoutine;

    struct Sleeper {
        double due;
        std::uint64_t order;
        TimedRoutine::Handle routine;

        friend bool operator<(const Sleeper& a, const Sleeper& b) {  // the earliest is on top of a heap
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    using Heap = std::vector<Sleeper>;

    void park(TimedRoutine::Handle routine, TimedRoutine::Wait wait);
    void collect(Heap& heap, double now);

    const Clock& clock_;
    Heap by_frame_, by_game_time_, by_real_time_;
    std::vector<TimedRoutine::Handle> waking_;
    std::uint64_t next_order_ = 0;
    std::exception_ptr failure_;
};

}  // namespace razmgah
