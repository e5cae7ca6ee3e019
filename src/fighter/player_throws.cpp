// playermovement's mines.
#include "fighter/player_movement.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
// Mines have no limit; behind a raised shield the button does nothing.
void playermovement::read_mine_button() {
    if (!engine().input().button_down(inputs::mine) || shielded()) return;
    if (animator) animator->set_trigger(animator->in_state("Crouch") ? "minecr" : "mine");
    SlowAfterFrag();
    save().add(keys::mines_laid);
    if (barrelmine) scene().spawn(mine, barrelmine->world_position(), barrelmine->world_rotation());
}

}  // namespace razmgah
