// An enemy's shield: how it answers shots, and how it is seen to break.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;
class Enemy;

class enshield : public Component {
public:
    static void describe(Schema<enshield>& schema);

    void start() override { CallAudio(); }

    // A shot has struck it.
    void BLhit();
    // Picks the next sound, and does so again every five seconds.
    void RandomSoundnes();
    void CallAudio();

    std::string dlc = "f";  // "f": it answers the fighter's bow only, whose arrows stick; "t": it rings for any shot
    std::vector<Ref<SceneObject>> first_arrows, second_arrows;
    std::vector<Sound> shieldsnd;
    Ref<AudioSource> shield;
};

// Takes the shield out of its enemy's hand once it has no health left.
class BreakingShield : public Component {
public:
    static void describe(Schema<BreakingShield>& schema);

    void start() override;
    void late_update() override;

    WiredEvent on_break;

private:
    Ref<Enemy> enemy_;
};

}  // namespace razmgah
