// Holds the game still while a panel is open.
#pragma once

#include "platform/clock/clock.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class TimeStop final : public Component {
public:
    void on_enable() override { clock().time_scale = 0; }
    void on_disable() override { clock().time_scale = 1; }
};

}  // namespace razmgah
