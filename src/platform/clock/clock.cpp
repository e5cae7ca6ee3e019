/*
 * Moves several times on together, once a frame: real time in full, game time capped and scaled,
 * and a store of game time that is paid out in physics steps. The date is the one last set plus
 * the real time since, so neither a pause nor the cap holds it back.
 */
#include "platform/clock/clock.hpp"

#include <chrono>
#include <ctime>

#include "platform/core/math.hpp"

namespace razmgah {
namespace {

constexpr double longest_frame = 0.1;
constexpr double step = 0.02;  // physics_step without the rounding of a float
static_assert(float(step) == physics_step);

}  // namespace

Ticks ticks_at(int year, int month, int day, int hour, int minute, int second) {
    namespace time = std::chrono;
    const auto days = time::sys_days(time::year(year) / month / day) - time::sys_days(time::year(1) / 1 / 1);
    const auto total = days + time::hours(hour) + time::minutes(minute) + time::seconds(second);
    return Ticks(total.count()) * ticks_per_second;
}

Ticks device_ticks() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The tm fields count years from 1900 and months from 0.
    return ticks_at(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           Ticks(now.tv_nsec / 100);
}

Ticks Clock::now() const {
    return date_ + Ticks(std::llround((real_time_ - date_set_at_) * double(ticks_per_second)));
}

void Clock::set_now(Ticks now) {
    date_ = now;
    date_set_at_ = real_time_;
}

void Clock::advance(double real_seconds) {
    const double capped = std::min(real_seconds, longest_frame);
    const double scaled = capped * time_scale;
    ++frame_;
    real_delta_ = float(capped);
    delta_ = float(scaled);
    // Real time takes the uncapped length: at a scale of 0.5, a stall of 3 seconds adds 3 here but
    // 0.05 to game time.
    real_time_ += real_seconds;
    time_ += scaled;
    unsimulated_ += scaled;
}

bool Clock::take_physics_step() {
    // The tolerance keeps rounding from withholding a step that is due. The store may then dip
    // just below 0, which physics_blend clamps.
    if (unsimulated_ < step - 1e-9) return false;
    unsimulated_ -= step;
    return true;
}

float Clock::physics_blend() const {
    return clamp01(float(unsimulated_ / step));
}

}  // namespace razmgah
