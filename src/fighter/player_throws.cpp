// playermovement's mines, and the moment it stands still after laying one or throwing a grenade.
#include "fighter/player_movement.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

constexpr float throw_standstill = 0.6F;  // seconds, whatever the weapon

}  // namespace

void playermovement::describe_throws(Schema<playermovement>& schema) {
    schema.field("mine", &playermovement::mine);
    schema.field("barrelmine", &playermovement::barrelmine);
    schema.operation("SlowAfterFrag", &playermovement::SlowAfterFrag);
}

// Mines have no limit; behind a raised shield the button does nothing.
void playermovement::read_mine_button() {
    if (!engine().input().button_down(inputs::mine) || shielded()) return;
    if (animator) animator->set_trigger(animator->in_state("Crouch") ? "minecr" : "mine");
    SlowAfterFrag();
    save().add(keys::mines_laid);
    if (barrelmine) scene().spawn(mine, barrelmine->world_position(), barrelmine->world_rotation());
}

void playermovement::SlowAfterFrag() {
    stop();
    slowfrag();
}

TimedRoutine playermovement::slowfrag() {
    co_await seconds(throw_standstill);
    runandwalk();
}

}  // namespace razmgah
