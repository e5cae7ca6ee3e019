/*
 * Parks suspended routines in three heaps, by frame, game time and real time, and wakes those that
 * are due. A routine remembers its owner's epoch when it starts and counts as ended once the two
 * differ or the owner is gone. Ended routines are destroyed instead of resumed.
 */
#include "platform/scene/routine.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {
namespace {

// Sums of frame times and float durations differ in their last digits; without this a wait could run a frame long.
constexpr double tolerance = 1e-5;

}  // namespace

void TimedRoutine::promise_type::adopt(Component& component) {
    owner = &component;
    const bool may_run = component.object().active() && !component.doomed();
    // An epoch one behind makes `is_ended()` true from the start. At 0 it wraps to 4294967295,
    // which differs as well.
    epoch = may_run ? component.routine_epoch_ : component.routine_epoch_ - 1;
}

bool TimedRoutine::promise_type::is_ended() const {
    return !owner || owner->routine_epoch_ != epoch;
}

void TimedRoutine::promise_type::unhandled_exception() const {
    // Kept for `resume_due` to throw, so the other due routines still get their turn. If several
    // fail, the last one is kept.
    owner->engine().routines().failure_ = std::current_exception();
}

void TimedRoutine::Wait::await_suspend(Handle routine) const {
    routine.promise().owner->engine().routines().park(routine, *this);
}

RoutineScheduler::~RoutineScheduler() {
    for (const Heap* heap : {&by_frame_, &by_game_time_, &by_real_time_}) {
        for (const Sleeper& sleeper : *heap) sleeper.routine.destroy();
    }
}

void RoutineScheduler::park(TimedRoutine::Handle routine, TimedRoutine::Wait wait) {
    const auto push = [&](Heap& heap, double due) {
        heap.push_back({due, next_order_++, routine});
        std::push_heap(heap.begin(), heap.end());
    };
    // Frame waits have duration 0 and land here, as do zero, negative and NaN durations; all wake
    // in the next frame at the earliest.
    if (!(wait.duration > tolerance)) {
        push(by_frame_, double(clock_.frame() + 1));
    } else if (wait.kind == TimedRoutine::Wait::Kind::game_time) {
        push(by_game_time_, clock_.time() + wait.duration);
    } else {
        push(by_real_time_, clock_.real_time() + wait.duration);
    }
}

void RoutineScheduler::collect(Heap& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + tolerance) {
        std::pop_heap(heap.begin(), heap.end());
        waking_.push_back(heap.back().routine);
        heap.pop_back();
    }
}

void RoutineScheduler::resume_due() {
    // Everything due is taken off the heaps before anything resumes. A routine that waits again
    // goes into a heap, so `waking_` does not change under the loop.
    collect(by_frame_, double(clock_.frame()));
    collect(by_game_time_, clock_.time());
    collect(by_real_time_, clock_.real_time());
    for (const TimedRoutine::Handle routine : waking_) {
        // Tested right before each resume, because a routine earlier in this loop may have ended
        // this one.
        if (routine.promise().is_ended()) {
            routine.destroy();
        } else {
            routine.resume();
        }
    }
    waking_.clear();
    // Thrown after `waking_` is cleared, with `failure_` reset, so the next call starts afresh.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RoutineScheduler::drop_ended() {
    for (Heap* heap : {&by_frame_, &by_game_time_, &by_real_time_}) {
        const auto ended = std::ranges::partition(*heap, [](auto& one) { return !one.routine.promise().is_ended(); });
        for (const Sleeper& sleeper : ended) sleeper.routine.destroy();
        heap->erase(ended.begin(), ended.end());
        // Partitioning breaks the heap order, which `collect` relies on to find the earliest
        // sleeper in front.
        std::make_heap(heap->begin(), heap->end());
    }
}

std::size_t RoutineScheduler::waiting() const {
    return by_frame_.size() + by_game_time_.size() + by_real_time_.size();
}

}  // namespace razmgah
