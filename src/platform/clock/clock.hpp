// Frame time, game time and the device's date.
#pragma once

#include <cstdint>

namespace razmgah {

inline constexpr float physics_step = 0.02F;

// A local date and time, in units of 100 ns since the first day of the year 1.
using Ticks = std::uint64_t;
inline constexpr Ticks ticks_per_second = 10'000'000;

Ticks ticks_at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
Ticks device_ticks();

class Clock {
public:
    // How fast game time runs; 0 is a pause.
    float time_scale = 1;

    // The length of the last frame in game time, and in real time.
    float delta() const { return delta_; }
    float real_delta() const { return real_delta_; }
    // Seconds since the start.
    double time() const { return time_; }
    double real_time() const { return real_time_; }
    std::uint64_t frame() const { return frame_; }

    // The date and time: as last set, plus the real time that frames have taken since.
    Ticks now() const;
    void set_now(Ticks now);

    // The engine's side. After a stall, game time moves on by a tenth of a second at most.
    void advance(double real_seconds);
    // Takes one physics step out of the time that has passed, if it holds one.
    bool take_physics_step();
    // How far the frame lies between the last physics step and the next, from 0 to 1.
    float physics_blend() const;

private:
    float delta_ = 0;
    float real_delta_ = 0;
    double time_ = 0;
    double real_time_ = 0;
    double unsimulated_ = 0;
    std::uint64_t frame_ = 0;
    Ticks date_ = ticks_at(2027, 1, 1, 8);
    double date_set_at_ = 0;
};

}  // namespace razmgah
