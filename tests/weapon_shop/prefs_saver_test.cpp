// The scene's key setter: the keys that a scene names, and the three weapons that it can hand the fighter.

#include "weapon_shop/prefs_saver.hpp"
#include "fighter/player_combat.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class KeySetter : public Stage {
protected:
    // The first test saves this very pair, level5 and unlocked, before it sets any field, so a
    // change here changes what that test must expect.
    void SetUp() override { stage("[{name: Setter, PREFS_SAVER: {prefsname: level5, prefsvalue: unlocked}}]"); }
    PREFS_SAVER& setter() { return the<PREFS_SAVER>(); }
};

TEST_F(KeySetter, WritesTheKeyThatTheSceneNames) {
    setter().prefsave();
    EXPECT_EQ(save().get(keys::level("5")), keys::level_unlocked);
    // Both calls take their key from prefsname, so it is changed only after the text write has
    // been checked; prefsaveInt then takes its value from prefsint.
    setter().prefsname = "SKIN";
    setter().prefsint = 12;
    setter().prefsaveInt();
    EXPECT_EQ(save().get(IntKey("SKIN")), 12);
}

// Each preset writes only the flags of its list, so an older "t" elsewhere stays; the readers that take the first
// carried flag still find the weapon given.
TEST_F(KeySetter, APresetGivesItsWeaponAndLeavesTheFlagsItDoesNotName) {
    // A row holds its keys as well as its values, because the first two presets write the melee
    // weapon and the third the secondary one.
    struct Case {
        void (PREFS_SAVER::*preset)();
        std::vector<FlagKey> carried, dropped;
        IntKey item, colour;
        FloatKey weight;
        int item_value, colour_value;
        float weight_value;
        std::optional<MeleeClass> melee_class;  // none: the preset leaves the melee weapon as it was
    };
    const std::vector<FlagKey> melee = {keys::carries_axe, keys::carries_big_weapon, keys::carries_knife,
                                        keys::carries_sword};
    const Case cases[] = {
        {&PREFS_SAVER::potk0slct,
         {keys::carries_big_weapon},
         {keys::carries_axe, keys::carries_knife, keys::carries_sword},
         keys::melee_weapon,
         keys::melee_weapon_colour,
         keys::melee_weapon_weight,
         11,
         34,
         5.0F,
         MeleeClass::big},
        {&PREFS_SAVER::knife0slct,
         {keys::carries_knife},
         {keys::carries_axe, keys::carries_big_weapon, keys::carries_sword},
         keys::melee_weapon,
         keys::melee_weapon_colour,
         keys::melee_weapon_weight,
         7,
         23,
         1.0F,
         MeleeClass::knife},
        {&PREFS_SAVER::shotyslct,
         {keys::carries_shotgun},
         {keys::carries_bow, keys::carries_staff},
         keys::secondary_weapon,
         keys::secondary_weapon_colour,
         keys::secondary_weapon_weight,
         8,
         25,
         4.5F,
         MeleeClass::sword},
    };
    const std::vector<FlagKey> left_alone = {keys::carries_magic_sword(0), keys::carries_magic_sword(3),
                                             keys::carries_musket, keys::carries_pistol, keys::carries_blunderbuss};
    // The save runs on from one preset to the next, so the flags are set afresh here and each
    // preset finds something to drop.
    for (const Case& preset : cases) {
        for (const FlagKey& flag : melee) save().set(flag, true);
        for (const FlagKey& flag : {keys::carries_bow, keys::carries_staff, keys::carries_shotgun}) {
            // Bow and staff start raised and the shotgun lowered, so shotyslct has to turn all
            // three round.
            save().set(flag, flag.name() != keys::carries_shotgun.name());
        }
        for (const FlagKey& flag : left_alone) save().set(flag, true);
        (setter().*preset.preset)();
        for (const FlagKey& flag : preset.carried) EXPECT_TRUE(save().get(flag)) << flag.name();
        // Read as text, a dropped flag must hold a written "f"; read as a flag, a key that was
        // never written would pass too.
        for (const FlagKey& flag : preset.dropped) EXPECT_EQ(save().get(TextKey(flag.name())), "f") << flag.name();
        for (const FlagKey& flag : left_alone) EXPECT_TRUE(save().get(flag)) << flag.name();
        EXPECT_EQ(save().get(preset.item), preset.item_value);
        EXPECT_EQ(save().get(preset.colour), preset.colour_value);
        EXPECT_FLOAT_EQ(save().get(preset.weight), preset.weight_value);
        // shotyslct touches no melee flag, so all four are still raised here and sword wins over
        // axe, big and knife. After potk0slct the two magic sword flags are still raised, yet the
        // answer is big.
        EXPECT_EQ(carried_melee_class(save()), preset.melee_class);
    }
}

}  // namespace
}  // namespace razmgah
