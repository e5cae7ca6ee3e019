// The sound service: knows the baked sounds and keeps track of what is playing. Silent until a device is opened.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/sound.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/math.hpp"
#include "platform/core/names.hpp"

namespace razmgah {

class Speaker;
struct Voice;

class Audio {
public:
    Audio();
    ~Audio();

    // Returns at once; sound sets in when the device is ready. Without a device the game goes on in silence.
    void open_device();
    // Mixes into memory instead of a device; `listen` gives the next stretch of that mix.
    void open_loopback();
    std::vector<float> listen(double seconds);

    // Fails with the nearest valid name.
    Sound find(const Node& name);
    // Plays a sound once, to its end.
    std::shared_ptr<Voice> play(Sound sound);

    // The engine's side. Sounds run in real time, so they go on during a pause.
    void update(float real_seconds);

    // Where in the world the player listens from.
    Vec2 listener;
    // Apart from the game's random source, so that adding a sound never changes a fight.
    Random random;

private:
    struct Opening;

    NameMap<SoundData> sounds_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::unique_ptr<Opening> opening_;
    std::unique_ptr<Speaker> speaker_;
};

}  // namespace razmgah
