// A wheel of prizes that spins, slows down and stops on one of its pieces.
#pragma once

#include <functional>

#include "platform/audio/sound.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// Its object's rotation says where it lies on the wheel.
class WheelPiece : public Component {
public:
    static void describe(Schema<WheelPiece>& schema);

    Sprite icon;
    std::string label;
    int amount = 0;
};

// Turns its own object, in real time, until a piece stands upright. The pieces are of one size and equally likely.
class PickerWheel : public Component {
public:
    static void describe(Schema<PickerWheel>& schema);

    void update() override;

    // Does nothing while a spin runs.
    void spin();

    std::vector<Ref<WheelPiece>> pieces;
    float spin_time = 5;
    int turns = 5;
    Sound tick;                       // for each piece that passes
    Ref<SceneObject> pointer;         // is flicked by each piece that passes
    Ref<SceneObject> while_spinning;  // active only during a spin

    // Each is called once for a spin.
    std::function<void()> on_spin_start;
    std::function<void(const WheelPiece&)> on_spin_end;

private:
    float piece_angle() const { return 360 / float(std::max<std::size_t>(pieces.size(), 1)); }
    void turn_to(float angle);

    bool spinning_ = false;
    Ref<WheelPiece> chosen_;
    float from_ = 0;
    float to_ = 0;
    float elapsed_ = 0;
};

}  // namespace razmgah
