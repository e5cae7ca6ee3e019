// What the player can choose on the settings page, and what puts the choices into effect.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;

// The settings page: writes the choices, and colours the tick of each one in force.
class settingpanel : public Component {
public:
    static void describe(Schema<settingpanel>& schema);

    void start() override { check(); }

    // A setting that was never chosen leaves its ticks as the page has them.
    void check();
    // In a level, this restarts it from the last checkpoint.
    void choose_controls(int type);

    std::array<Ref<Image>, 2> tickhud;    // solid, see-through
    std::array<Ref<Image>, 2> ticksnd;    // on, off
    std::array<Ref<Image>, 2> tickcntl;   // joystick, buttons
    std::array<Ref<Image>, 3> tickgraph;  // from all effects to none
};

// Switches the scene's particles and lights by the graphics level.
class GraphicChng : public Component {
public:
    static void describe(Schema<GraphicChng>& schema);

    void start() override;
    // Late, so that an effect made in this frame is never drawn.
    void late_update() override;

    std::vector<Ref<SceneObject>> particle, lighting;
};

// Draws the on-screen controls solid or see-through.
class mimimalhud : public Component {
public:
    static void describe(Schema<mimimalhud>& schema);

    void update() override;

    std::vector<Ref<SceneObject>> minimalui, minimaluis, minimaluiss, minimaluisss;  // buttons, stick, jump, drop
};

// Shows the controls of the chosen scheme.
class control_check : public Component {
public:
    static void describe(Schema<control_check>& schema);

    void start() override;

    std::vector<Ref<SceneObject>> cntl;  // the joystick, the walking buttons
};

}  // namespace razmgah
