// Adds up what the frames of a script cost, from one report to the next.
#pragma once

#include <string>

namespace razmgah::playtest {

class CostMeter {
public:
    CostMeter();

    void begin_frame();
    void end_frame(int draw_calls);

    // One line for all since the last report; docs/performance.md says how to read it.
    std::string report();

private:
    struct Times {
        static Times now();

        double wall = 0;  // in milliseconds
        double cpu = 0;   // the same, summed over all threads
        double main = 0;  // the same, of this thread alone
    };

    Times start_;
    Times frame_start_;
    Times in_frames_;
    double slowest_ = 0;
    int frames_ = 0;
    int most_draw_calls_ = 0;
};

}  // namespace razmgah::playtest
