// Where the player starts again after a death.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;

// The checkpoint holder: it carries the respawn point across the reload of a level.
class CHECKPOINTMNG : public Component {
public:
    static void describe(Schema<CHECKPOINTMNG>& schema);
    // The holder that counts, which is never the copy that a reloaded scene brings along.
    static CHECKPOINTMNG* instance(const Scene& scene);

    void start() override;

    void destroyer() { object().destroy(); }

    Vec2 lastcheckpoinpos;  // at first the level's start point
    // The story's answers already taken in this visit to the level, which a death and a reload bring back: each moves
    // the faction bars once.
    std::vector<std::string> answered;
};

// Moves the respawn point to itself whenever the player touches it.
class checkpoint : public Component {
public:
    static void describe(Schema<checkpoint>& schema);

    void start() override;
    void on_trigger_enter(Collider& other) override;

    Ref<CHECKPOINTMNG> gm;  // the holder
    Ref<AudioSource> onfirsttouchsnd;
    WiredEvent on_first_touch;
    int a = 0;  // 1 once it has been touched
};

// Puts the player on the respawn point.
class playerpose : public Component {
public:
    static void describe(Schema<playerpose>& schema);

    void start() override;

    Ref<CHECKPOINTMNG> gm;  // the holder
};

}  // namespace razmgah
