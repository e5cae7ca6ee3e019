#include "story/mission_timer.hpp"

#include "fighter/player_movement.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/settings.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

constexpr float step_fill = 0.017F;

// Seconds added to a step by the difficulty; normal and anything unknown add nothing.
float step_change(std::string_view difficulty) {
    if (difficulty == keys::difficulty_easy) return 1.0F;
    if (difficulty == keys::difficulty_hard) return -0.4F;
    if (difficulty == keys::difficulty_very_hard) return -0.7F;
    return 0;
}

}  // namespace

void runmission::describe(Schema<runmission>& schema) {
    schema.field("filldead", &runmission::filldead);
    schema.field("pl", &runmission::pl);
    schema.field("a", &runmission::a);
    schema.field("b", &runmission::b);
}

void runmission::start() {
    a += step_change(save().get(keys::difficulty));
    b = step_fill;
    fill();
}

TimedRoutine runmission::fill() {
    for (;;) {
        // A step of no time at all waits for the next frame, so that the bar still fills one step a frame.
        if (a > 0) {
            co_await seconds(a);
        } else {
            co_await next_frame();
        }
        if (filldead) filldead->set_fill_amount(filldead->fill_amount + b);
    }
}

void runmission::update() {
    if (!filldead || filldead->fill_amount < 1.0F) return;
    // Death retags the fighter, so the next frame finds nobody and it dies once.
    pl = scene().find_tagged<playermovement>(tags::player);
    if (pl) pl->Die();
}

}  // namespace razmgah
