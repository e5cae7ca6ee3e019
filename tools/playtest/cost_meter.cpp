/*
 * Takes three clock readings at both ends of a frame and sums the differences, so time between
 * frames counts towards the span since the last report but not towards a frame's cost.
 */
#include "cost_meter.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/core.h>

namespace razmgah::playtest {
namespace {

// A line of the kernel's account of this process, which is in KiB.
double memory_in_mib(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) continue;
    // A name that is not found leaves the stream failed, so the read below changes nothing and the
    // result is 0.
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

}  // namespace

CostMeter::Times CostMeter::Times::now() {
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now().time_since_epoch();
    timespec thread{};
    // This clock counts the calling thread alone, so both ends of a frame must be taken on the
    // same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    return {wall.count(), 1000 * double(std::clock()) / CLOCKS_PER_SEC,
            1000 * double(thread.tv_sec) + double(thread.tv_nsec) / 1'000'000};
}

CostMeter::CostMeter() : start_(Times::now()) {}

void CostMeter::begin_frame() {
    frame_start_ = Times::now();
}

void CostMeter::end_frame(int draw_calls) {
    const Times now = Times::now();
    in_frames_.wall += now.wall - frame_start_.wall;
    in_frames_.cpu += now.cpu - frame_start_.cpu;
    in_frames_.main += now.main - frame_start_.main;
    slowest_ = std::max(slowest_, now.wall - frame_start_.wall);
    most_draw_calls_ = std::max(most_draw_calls_, draw_calls);
    ++frames_;
}

std::string CostMeter::report() {
    // Keeps the averages from dividing by zero when no frame was played.
    const double frames = std::max(frames_, 1);
    std::string line = fmt::format(
        "{:5} frames in {:5.0f} ms; each {:6.3f} ms, main {:6.3f}, CPU {:6.3f}, slowest {:5.1f}; {:2} calls; "
        "{:.1f} MiB, peak {:.1f}",
        frames_, Times::now().wall - start_.wall, in_frames_.wall / frames, in_frames_.main / frames,
        in_frames_.cpu / frames, slowest_, most_draw_calls_, memory_in_mib("VmRSS:"), memory_in_mib("VmHWM:"));
    *this = {};
    // The text is finished before the reset, which starts the next span at a new clock reading.
    return line;
}

}  // namespace razmgah::playtest
