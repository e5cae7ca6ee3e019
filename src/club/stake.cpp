/*
 * Takes one stake on the club's fights and records it in the save. Showing the screen and pressing
 * a button both reread the purse, set the covers from it and ask whether a stake already stands.
 * Nothing here clears a stake, so while one stands each further attempt is refused. `coin` is only
 * a working copy; the save holds the purse.
 */
#include "club/stake.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/run.hpp"

namespace razmgah {
namespace {

// The save holds these very strings, so changing one would leave a stake saved earlier
// unrecognised, and it could be paid for again.
constexpr std::string_view small_stake = "small";
constexpr std::string_view big_stake = "med";

}  // namespace

void choice_counter::describe(Schema<choice_counter>& schema) {
    schema.field("PATH1_RESULT_G", &choice_counter::PATH1_RESULT_G);
    schema.field("PATH1_RESULT_B", &choice_counter::PATH1_RESULT_B);
    schema.field("PATH2_RESULT_G", &choice_counter::PATH2_RESULT_G);
    schema.field("PATH2_RESULT_B", &choice_counter::PATH2_RESULT_B);
    schema.field("PATH2_RESULT_D", &choice_counter::PATH2_RESULT_D);
    schema.field("Path10c_FClock", &choice_counter::Path10c_FClock);
    schema.field("Path20c_FClock", &choice_counter::Path20c_FClock);
    schema.field("coin", &choice_counter::coin);
    schema.field("staked", &choice_counter::staked);
    schema.field("refused", &choice_counter::refused);
    schema.operation("coinsmall", &choice_counter::coinsmall);
    schema.operation("coinbig", &choice_counter::coinbig);
}

void choice_counter::on_enable() {
    // This must come before `cover_stakes()`, which compares against `coin` and does not read the
    // save itself.
    coin = save().get(keys::coin);
    const std::string& first = save().get(keys::story_path(1));
    if (first == "G") PATH1_RESULT_G.deactivate();
    if (first == "B") PATH1_RESULT_B.deactivate();
    const std::string& second = save().get(keys::story_path(2));
    if (second == "G") PATH2_RESULT_G.activate();
    if (second == "B") PATH2_RESULT_B.activate();
    if (second == "D") PATH2_RESULT_D.activate();
    cover_stakes();
    if (stake_stands()) staked.fire();
}

void choice_counter::coinsmall() {
    place(small_price, small_stake);
}

void choice_counter::coinbig() {
    place(big_price, big_stake);
}

// The purse is looked at again, and a stake that still stands is not paid twice.
void choice_counter::place(int price, std::string_view stake) {
    coin = save().get(keys::coin);
    // A purse of exactly the price is enough: 10 coins pay the small stake and leave 0.
    if (coin < price || stake_stands()) {
        cover_stakes();
        refused.fire();
        return;
    }
    // Purse and stake are both written before `staked` fires, so its listeners find the save
    // settled. From 25 coins the big stake leaves 5, and both covers then go up.
    coin -= price;
    save().set(keys::coin, coin);
    save().set(keys::fight_club_stake, stake);
    cover_stakes();
    staked.fire();
}

// The screen comes up again in the same scene, so a purse that has grown since uncovers what it can now pay.
void choice_counter::cover_stakes() {
    // With 15 coins, 15 < 10 is false and 15 < 20 is true, so only the big stake is covered.
    Path10c_FClock.set_active(coin < small_price);
    Path20c_FClock.set_active(coin < big_price);
}

bool choice_counter::stake_stands() const {
    const std::string& stake = save().get(keys::fight_club_stake);
    return stake == small_stake || stake == big_stake;
}

}  // namespace razmgah
