/*
 * Two components that work apart from each other. enshield reacts when BLhit() is called and
 * meanwhile changes its sound on a timer, while BreakingShield watches the Enemy on its own object
 * until the shield is down, acts once and switches itself off.
 */
#include "enemies/enemy_shield.hpp"

#include "enemies/enemy.hpp"
#include "platform/animation/rig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr float seconds_between_sounds = 5;

}  // namespace

void enshield::describe(Schema<enshield>& schema) {
    schema.field("dlc", &enshield::dlc);
    schema.field("first_arrows", &enshield::first_arrows);
    schema.field("second_arrows", &enshield::second_arrows);
    schema.field("shieldsnd", &enshield::shieldsnd);
    schema.field("shield", &enshield::shield);
    schema.operation("BLhit", &enshield::BLhit);
    schema.operation("RandomSoundnes", &enshield::RandomSoundnes);
    schema.operation("CallAudio", &enshield::CallAudio);
}

// With dlc at "f" and no bow carried, nothing happens at all. With "t" the sound plays, but no
// arrow is shown and no hit is counted.
void enshield::BLhit() {
    const bool arrow_sticks = dlc == "f" && save().get(keys::carries_bow);
    if (arrow_sticks) {
        save().add(keys::shield_hits);
        show_one_more(first_arrows, random());
        show_one_more(second_arrows, random());
    }
    if (shield && (arrow_sticks || dlc == "t")) shield->play();
}

void enshield::RandomSoundnes() {
    if (shield && !shieldsnd.empty()) shield->clip = random().pick(shieldsnd);
    CallAudio();
}

// This and RandomSoundnes() call each other for ever, so each extra call from outside adds another
// loop.
void enshield::CallAudio() {
    after(seconds_between_sounds, [this] { RandomSoundnes(); });
}

void BreakingShield::describe(Schema<BreakingShield>& schema) {
    schema.field("on_break", &BreakingShield::on_break);
}

void BreakingShield::start() {
    enemy_ = object().get<Enemy>();
}

void BreakingShield::late_update() {
    // An enemy that never had a shield counts as broken on the first update.
    if (!enemy_ || enemy_->shield_up()) return;
    auto* rig = object().get_in_children<Rig>();
    if (auto* slot = rig ? rig->slot("shield") : nullptr) slot->sprite = {};
    on_break.fire();
    set_enabled(false);
}

}  // namespace razmgah
