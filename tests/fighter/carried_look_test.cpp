// What the fighter carries as its look draws it: the melee weapon and shield in its hands and the secondary weapon on
// its back, put away and brought out again as it takes one weapon or the other in hand.

#include "fighter/player_movement.hpp"
#include "platform/animation/rig.hpp"
#include "platform/drawing/art.hpp"
#include "platform/input/input.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Presses a button once, in the frame's update before the fighter reads its buttons.
class Press : public Component {
public:
    static void describe(Schema<Press>& /*schema*/) {}
    void update() override {
        if (!button.empty()) engine().input().press_button(std::exchange(button, ""));
    }
    std::string button;
};

class CarriedLook : public Stage {
protected:
    CarriedLook() { registry.add<Press>("Press"); }

    void stage_carrying(int weapon, FlagKey melee, int weapon2, FlagKey secondary) {
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        save().set(keys::melee_weapon, weapon);
        save().set(melee, true);
        save().set(keys::secondary_weapon, weapon2);
        save().set(secondary, true);
        engine.screen_size = {1280, 720};
        stage(
            R"([{name: Hand, Press: {}}, {use: fighter}, {use: fighter_hud}, {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [400, 2]}}])");
        rig = &get<Rig>("Figure");
        run(1.2);
    }
    void take(std::string button) {
        get<Press>("Hand").button = std::move(button);
        run_frames(2);
    }
    // Drawn now: shown by the look, and not put away by its holder.
    bool seen(std::string_view slot) const {
        const Rig::Slot& dressed = *rig->slot(slot);
        return dressed.shown && dressed.sprite && dressed.tint.a > 0;
    }
    Sprite picture(std::string_view name) const { return engine.art().find(name); }

    Rig* rig = nullptr;
};

TEST_F(CarriedLook, TheSecondaryWeaponLeavesTheBackForTheHandAndReturns) {
    struct Case {
        int weapon;
        FlagKey melee;
        const char* blade;
        bool twin, shield;
        int weapon2;
        FlagKey secondary;
        std::vector<std::string> back;  // the back's slots drawn while the melee weapon is in hand
    };
    const Case cases[] = {
        {16, keys::carries_knife, "knife", true, false, 5, keys::carries_bow, {"back_bow_b", "back_bow_t"}},
        {0, keys::carries_sword, "sword", false, true, 8, keys::carries_shotgun, {"back_arm"}},
        {12, keys::carries_big_weapon, "club", false, false, 10, keys::carries_pistol, {"back_arm"}},
    };
    const std::vector<std::string> back_slots = {"back_arm", "back_bow_b", "back_bow_t"};
    for (const Case& carried : cases) {
        SCOPED_TRACE(carried.weapon);
        stage_carrying(carried.weapon, carried.melee, carried.weapon2, carried.secondary);
        const auto drawn_on_back = [&] {
            std::vector<std::string> drawn;
            for (const std::string& slot : back_slots) {
                if (seen(slot)) drawn.push_back(slot);
            }
            return drawn;
        };
        EXPECT_EQ(rig->slot("weapon")->sprite, picture(std::string("heroes/fighter/weapons/") + carried.blade));
        EXPECT_EQ(seen("second_blade"), carried.twin);
        EXPECT_EQ(seen("shield"), carried.shield);
        EXPECT_EQ(drawn_on_back(), carried.back);

        take("WEP2");
        EXPECT_EQ(drawn_on_back(), std::vector<std::string>{});
        EXPECT_FALSE(seen("weapon") || seen("second_blade"));
        EXPECT_TRUE(seen("held") || seen("held_bow_b"));

        take("WEP1");
        EXPECT_EQ(drawn_on_back(), carried.back);
        EXPECT_TRUE(seen("weapon"));
        EXPECT_EQ(seen("second_blade"), carried.twin);
        EXPECT_FALSE(seen("held") || seen("held_bow_b"));
    }
}

TEST_F(CarriedLook, AShieldOutOfPointsTurnsClearOnTheFigure) {
    save().set(keys::chosen_item(keys::shield_slot), 2);
    stage_carrying(0, keys::carries_sword, 1, keys::carries_staff);
    ASSERT_TRUE(seen("shield"));
    playermovement& fighter = the<playermovement>();
    fighter.shield_dmg_take = 1;
    fighter.SHIELD_DMG();
    EXPECT_FALSE(seen("shield") || seen("shield_back"));
    EXPECT_EQ(rig->slot("shield")->sprite, picture("heroes/fighter/shields/front_2"));
}

}  // namespace
}  // namespace razmgah
