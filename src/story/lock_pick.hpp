// The lock-pick: four tumblers bob up and down, and one button sets the tumbler above the pick while it stands in
// the window. A miss sends the pick back by one tumbler; the fourth one set opens the lock.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;

class lockpickmanager : public Component {
public:
    static constexpr int tumblers = 4;
    // The heights at which a tumbler can be set, both included.
    static constexpr float window_low = 125.5009F;
    static constexpr float window_high = 389.2429F;
    static constexpr float pick_step = 164;

    static void describe(Schema<lockpickmanager>& schema);

    // Every tumbler moves all the time, set or not, by its step in each frame.
    void update() override;

    void Lock_open();

    // The tumbler to set now, 1 to 4, or 0 once the lock is open.
    int current() const;
    // How far a tumbler's lower edge stands above its anchors.
    float height(int tumbler) const;

    WiredEvent ENDEVENT;
    Ref<AudioSource> _lock, _unlock;              // a miss, a hit
    std::array<std::string, tumblers> pick{"f"};  // "f" the one to set now, "t" set, "" still ahead
    std::array<std::string, tumblers> rising{"t", "t", "f", "f"};
    std::array<float, tumblers> step{};
    std::array<float, tumblers> up{};
    std::array<float, tumblers> down{};
    Ref<SceneObject> lockpick;
    std::array<Ref<SceneObject>, tumblers> lockgreen;
    std::array<Ref<SceneObject>, tumblers> basegreen;  // shown while its tumbler is not set

private:
    void move(int tumbler);
    void shift_pick(float by) const;
};

}  // namespace razmgah
