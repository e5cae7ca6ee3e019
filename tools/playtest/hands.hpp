// The fingers of whoever plays: they reach the game only through the real hit test.
#pragma once

#include <map>

#include "platform/input/input.hpp"
#include "platform/ui/ui.hpp"

namespace razmgah {
class Random;
}

namespace razmgah::playtest {

// Nothing here runs a frame; what the fingers do takes effect in the next one.
class Hands {
public:
    explicit Hands(Engine& engine) : engine_(engine) {}

    // The topmost control with that object name or label that can be pressed now, scrolled to if need be.
    std::optional<Vec2> reach(const std::string& target) const;
    // Puts a finger down on it. Fails if it is missing, hidden or covered.
    void hold(const std::string& target);
    // The same, but only says whether it could.
    bool try_hold(const std::string& target);
    // The same at a point that is known to reach it.
    void put_down(const std::string& name, Vec2 point);
    bool is_holding(const std::string& target) const { return fingers_.contains(target); }
    void release(const std::string& target);
    void release_all();
    // Holds the joystick at a tilt from -1 to 1, and lets go at 0. Says whether there is one to hold.
    bool stick(float tilt);

    // Puts a finger down on any control in reach, if there is one.
    void press_anything(const std::string& finger, Random& random);
    // One random touch, drag, key or move of the stick, or the end of one.
    void fidget(Random& random);

private:
    struct Finger {
        FingerId id;
        Vec2 point;
    };

    void slide(Finger& finger, Vec2 point);

    Engine& engine_;
    std::map<std::string, Finger> fingers_;
    std::optional<Scancode> key_;
    FingerId next_finger_ = 1;
};

}  // namespace razmgah::playtest
