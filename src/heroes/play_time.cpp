#include "heroes/play_time.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {

void timecounter::describe(Schema<timecounter>& schema) {
    schema.field("shieldsnd", &timecounter::shieldsnd);
    schema.field("playedTime", &timecounter::playedTime);
    schema.field("blood", &timecounter::blood);
    schema.field("block", &timecounter::block);
    schema.operation("bldui", &timecounter::bldui);
    schema.operation("blockui", &timecounter::blockui);
}

void timecounter::start() {
    playedTime = save().get(keys::play_time);
}

// After some hours a float rounds a frame's length up or down by a good part of it, so the rest is carried over.
void timecounter::update() {
    const double total = double(playedTime) + uncounted_ + clock().delta();
    playedTime = float(total);
    uncounted_ = std::isfinite(total) ? total - playedTime : 0;
    save().set(keys::play_time, playedTime);
}

void timecounter::blockui() {
    block.activate();
    play(shieldsnd);
}

}  // namespace razmgah
