/*
 * Checks which keys a launch writes, by staging the first-run component over saves in different
 * states. One save serves all launches of a test, and mark_saved() draws the line after which
 * unsaved() lists only what later steps wrote.
 */
#include "shell/keys.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class FirstRun : public Stage {
protected:
    void launch() { stage("[{name: Help, active: false}, {firsttime: {help: Help}}]"); }
};

TEST_F(FirstRun, WritesTheDefaultsOnce) {
    launch();
    const NameMap<SaveStore::Value> some_defaults = {
        {"gamerun", 1}, {"IsFirst", 1}, {"IsFirst2", 1},  {"controll_type", 0}, {"ch", 4},
        {"levelup", 1}, {"user", "n"},  {"PERK", 1000},   {"shield_dmg", 30},   {"lastwheelspinned", "5"},
        {"w5_kill", 0}, {"discord", 1}, {"holdmgs6", 11}, {"ch_buy8", "0"},     {"ch4_rew", 0}};
    EXPECT_THAT(save().values(), testing::IsSupersetOf(some_defaults));
    EXPECT_TRUE(object("Help").active());

    save().set(keys::coin, 9);
    save().mark_saved();
    launch();
    EXPECT_THAT(save().unsaved(), testing::ElementsAre("gamerun"));
    EXPECT_FALSE(object("Help").active());
}

TEST_F(FirstRun, AnOlderSaveOnlyHasItsControlsReset) {
    // This save has the first flag but not IsFirst2, so the launch resets the controls and sets
    // that flag, without writing the other defaults.
    save().set(keys::first_run_done, 1);
    save().set(keys::control_type, keys::button_controls);
    save().mark_saved();
    launch();
    EXPECT_THAT(save().unsaved(), testing::UnorderedElementsAre("gamerun", "controll_type", "IsFirst2"));
    EXPECT_EQ(save().get(keys::control_type), keys::joystick_controls);
}

}  // namespace
}  // namespace razmgah
