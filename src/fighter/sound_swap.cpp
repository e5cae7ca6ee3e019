/*
 * Replaces clips on the audio sources that the player's own components hold, so those components
 * go on playing as before but with the level's sounds.
 */
#include "fighter/sound_swap.hpp"

#include "fighter/player_combat.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/sound.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// The single clip and the list must change together, as a filled list takes precedence when the
// source plays.
void set_clip(AudioSource* source, const Sound& clip) {
    if (!source) return;
    source->clip = clip;
    source->clips.clear();  // or a play would draw another
}

}  // namespace

void CLIPCHANGE::describe(Schema<CLIPCHANGE>& schema) {
    schema.field("player", &CLIPCHANGE::player);
    schema.field("a", &CLIPCHANGE::a);
    schema.field("walkandrunsnd", &CLIPCHANGE::walkandrunsnd);
    schema.field("volumewalkandrun", &CLIPCHANGE::volumewalkandrun);
    schema.operation("enablesnd", &CLIPCHANGE::enablesnd);
    schema.operation("clipchng", &CLIPCHANGE::clipchng);
    schema.operation("clipchngwalkandrun", &CLIPCHANGE::clipchngwalkandrun);
}

void CLIPCHANGE::start() {
    find_player();
}

// Every operation repeats this search, so it acts on the player present at that moment and not on
// one remembered from the start.
void CLIPCHANGE::find_player() {
    player = scene().find_tagged(tags::player);
}

void CLIPCHANGE::enablesnd() {
    find_player();
    if (auto* combat = player.component<playercombat>()) combat->enobsnd = "t";
}

void CLIPCHANGE::clipchng() {
    find_player();
    if (auto* combat = player.component<playercombat>()) set_clip(combat->hitmetal.get(), a);
}

// Clip and volume change together or, without a source for the steps, not at all.
void CLIPCHANGE::clipchngwalkandrun() {
    find_player();
    auto* steps = player.component<WalkandRunSND>();
    AudioSource* run = steps ? steps->runsnd.get() : nullptr;
    if (!run) return;
    set_clip(run, walkandrunsnd);
    run->volume = volumewalkandrun;
}

}  // namespace razmgah
