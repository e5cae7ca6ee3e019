// The survival run's potion stall: what it charges, what it gives the fighter, and when it refuses.

#include "survival/horde_shop.hpp"
#include "fighter/gun_hud.hpp"
#include "fighter/player_movement.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Stages the fighter, the stall, its two notices and an object for each potion's button. Purchases
// go straight to HordeManager, and the tests read the outcome from the save, the fighter and what
// is shown.
class HordeShop : public Stage {
protected:
    // Some tests call this again for each case: it rebuilds the stage, which brings back the sold
    // buttons and hides the notices, and sets the sale count back to 0.
    void SetUp() override {
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::potions_bought, 0);
        std::string buttons;
        // Both strings come from the shop's own table, so a new potion is wired without a change
        // here. Each button name serves as the HordeManager field and as the object that the field
        // refers to.
        for (const HordeManager::Potion& potion : HordeManager::potions) {
            buttons += ", " + std::string(potion.button) + ": " + std::string(potion.button);
        }
        std::string objects;
        for (const HordeManager::Potion& potion : HordeManager::potions) {
            objects += ", {name: " + std::string(potion.button) + "}";
        }
        // The floor is 2 high around -1, so its top lies at height 0.
        stage(R"([{use: fighter}, {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [40, 2]}},
                  {name: Marker, ammoout: {}},
                  {name: Stall, HordeManager: {error: Error, succes: Success)" +
              buttons + "}}, {name: Error, active: false}, {name: Success, active: false}" + objects + "]");
        run(0.5);
    }

    playermovement& fighter() const { return the<playermovement>(); }
    HordeManager& shop() const { return the<HordeManager>(); }
    // Buys as a button would: in a frame, after the shop has seen the coins.
    void buy(std::string_view operation) {
        // An operation that the table lacks fails the test, so a misspelt name cannot pass for a
        // refusal.
        for (const HordeManager::Potion& potion : HordeManager::potions) {
            if (potion.operation != operation) continue;
            run_frames(1);
            shop().buy(potion);
            return;
        }
        FAIL() << "no such potion";
    }
    bool shown(std::string_view name) const { return object(name).active_self(); }
    // Leaves at most one gun carried: every other flag is cleared, and a key that matches none of
    // the six, such as "nothing", clears them all.
    void carry(const FlagKey& gun) {
        for (const FlagKey& each : {keys::carries_shotgun, keys::carries_blunderbuss, keys::carries_musket,
                                    keys::carries_pistol, keys::carries_staff, keys::carries_bow}) {
            save().set(each, each.name() == gun.name());
        }
    }
};

TEST_F(HordeShop, ChargesThePriceOnceAndRefusesAShortPurseWithoutTouchingAnything) {
    struct Case {
        std::string_view operation, button;
        int coins, left;
        bool sold;
    };
    // The small heal at 25 and at 24 coins pins the boundary: the exact price is enough, one coin
    // less is not. The medium speed potion costs 50, so 60 leaves 10.
    const Case cases[] = {
        {"HEALSMALL", "healS", 25, 0, true},     {"HEALSMALL", "healS", 24, 24, false},
        {"HEALXLARGE", "healXL", 90, 0, true},   {"SpeedLARGE", "speedL", 74, 74, false},
        {"SpeedMEDIUM", "speedM", 60, 10, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        SetUp();
        save().set(keys::coin, each.coins);
        buy(each.operation);
        EXPECT_EQ(save().get(keys::coin), each.left);
        EXPECT_EQ(save().get(keys::potions_bought), each.sold ? 1 : 0);
        // A sale takes the potion's button away; a refusal keeps it on offer.
        EXPECT_EQ(shown(each.button), !each.sold);
        EXPECT_EQ(shown("Error"), !each.sold);
        EXPECT_EQ(shown("Success"), each.sold);
    }
}

// A refusal after a sale shows its notice beside the sale's, which it leaves as it was.
TEST_F(HordeShop, ARefusalLeavesTheSalesNoticeAlone) {
    // The first sale leaves 5 of the 30 coins, too few for a second at 25.
    save().set(keys::coin, 30);
    buy("HEALSMALL");
    buy("HEALSMALL");
    EXPECT_EQ(save().get(keys::coin), 5);
    EXPECT_TRUE(shown("Error"));
    EXPECT_TRUE(shown("Success"));
}

// The potion raises the maximum along with the health, by 80 each. The speed potion bought
// afterwards must not set that maximum back.
TEST_F(HordeShop, HealsRaiseBothHealthsAndOutlastASpeedPotion) {
    save().set(keys::coin, 200);
    const float maximum = fighter().starthealth;
    const float health = fighter().health;
    buy("HEALXLARGE");
    EXPECT_EQ(fighter().starthealth, maximum + 80);
    EXPECT_EQ(fighter().health, health + 80);
    buy("SpeedSMALL");
    EXPECT_EQ(save().get(keys::speed_boost), "on");
    EXPECT_EQ(save().get(keys::small_speed_potion), "on");
    EXPECT_EQ(fighter().starthealth, maximum + 80);
}

TEST_F(HordeShop, AmmunitionIsSoldOnlyForAMagazineThatItRaisesAndCanStillBeFired) {
    struct Case {
        const char* name;
        FlagKey gun;
        bool spent;
        bool sold;
    };
    // Every row has the 50 coins that the potion costs, so a refusal here comes from the gun or
    // the spent magazine and not from the purse.
    const Case cases[] = {
        {"a bow", keys::carries_bow, false, true},
        {"a blunderbuss", keys::carries_blunderbuss, false, true},
        {"a pistol, which it never raises", keys::carries_pistol, false, false},
        {"a musket, likewise", keys::carries_musket, false, false},
        {"no gun", FlagKey("nothing"), false, false},
        {"a spent magazine, whose marker stays", keys::carries_shotgun, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetUp();
        carry(each.gun);
        the<ammoout>().a = each.spent ? 1 : 0;
        save().set(keys::coin, 50);
        // Taken after SetUp has built a new fighter, since the sizes are compared with this
        // fighter's own.
        const float bow = fighter().startbltbow, pistol = fighter().startbltpis, musket = fighter().startbltsham;
        buy("AMMOLARGE");
        EXPECT_EQ(save().get(keys::coin), each.sold ? 0 : 50);
        EXPECT_EQ(shown("Error"), !each.sold);
        // The bow's magazine grows by 6 on any sale, even when the blunderbuss is the gun carried;
        // the pistol's and the musket's stay the same in every row.
        EXPECT_EQ(fighter().startbltbow, bow + (each.sold ? 6 : 0));
        EXPECT_EQ(fighter().startbltpis, pistol);
        EXPECT_EQ(fighter().startbltsham, musket);
    }
}

// With 100 coins the small heal is affordable, so only the fighter's death can explain the
// refusal.
TEST_F(HordeShop, SellsNothingToAFighterThatIsGone) {
    save().set(keys::coin, 100);
    fighter().Die();
    buy("HEALSMALL");
    EXPECT_EQ(save().get(keys::coin), 100);
    EXPECT_TRUE(shown("Error"));
    EXPECT_TRUE(shown("healS"));
}

}  // namespace
}  // namespace razmgah
