// The counter of time played.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

class AudioSource;

// Adds up the time played, and shows the overlays of a hit and of a block, which hide themselves.
class timecounter : public Component {
public:
    static void describe(Schema<timecounter>& schema);

    void start() override;
    void update() override;

    void bldui() { blood.activate(); }
    void blockui();

    Ref<AudioSource> shieldsnd;
    float playedTime = 0;
    Ref<SceneObject> blood, block;

private:
    double uncounted_ = 0;  // what `playedTime` has been too coarse to take up
};

}  // namespace razmgah
