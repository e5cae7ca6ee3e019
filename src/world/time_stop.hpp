// Holds the game still while a panel is open.
#pragma once

#include "platform/clock/clock.hpp"
#include "shell/scene_change.hpp"

namespace razmgah {

class TimeStop final : public Component {
public:
    // The loading screen waits in game time, and covers the panel that could start it again.
    void on_enable() override {
        if (!loading_screen_is_up(scene())) clock().time_scale = 0;
    }
    void on_disable() override { clock().time_scale = 1; }
};

}  // namespace razmgah
