// The weight of the fighter's gear and weapons, and the health and speed that it trades against each other.

#include "gear/weight_rule.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Checks what Armor_Vazn::onstart() works out from the saved weights, weapon and stones, both in
// the save and on the panel. SetUp() stages one rule with its objects; a test then writes keys,
// calls onstart() and reads the results. Cases in a loop share that stage, so each call has to
// replace the numbers and notice of the call before, while the icon may keep its colour. The
// showcase follows the panel from frame to frame instead, so its test runs frames and does not
// call onstart().
const std::vector<std::string> texts = {"vazn_txt",  "vazntext",  "vazntext1", "vazntext2",
                                        "vazn_txt1", "vazn_txt2", "vazn_txt3", "vazn_txt4"};

class WeightRule : public Stage {
protected:
    void SetUp() override {
        std::string yaml =
            "[{name: Rule, Armor_Vazn: {vaznicon: Icon, potkORknifeTXT: Notice, "
            "pl_or_showcase: Showcase, vaznpanel: Panel";
        // Each text field points at an object of its own name, so this loop and the one that makes
        // the objects have to use the same list.
        for (const std::string& text : texts) yaml += ", " + text + ": " + text;
        yaml += "}}, {name: Icon, Image: {}}, {name: Notice}, {name: Showcase}, {name: Panel}";
        for (const std::string& text : texts) yaml += ", {name: " + text + ", Text: {}}";
        stage(yaml + "]");
    }

    Armor_Vazn& rule() { return the<Armor_Vazn>(); }
    Color icon() const { return get<Image>("Icon").color; }
};

TEST_F(WeightRule, TradesHealthAndSpeedAboutTwenty) {
    struct Case {
        std::string what;
        float armour, shield;
        // With weapons 9 and 11 the panel drops the shield's 5, and health and speed follow the
        // panel's 22 although 27 is saved as the total. Weapon 16 keeps the shield in, so both are
        // 27.
        int weapon;
        // Stone 2 takes off 3 and stone 3 adds 3, so 22 becomes 19 or 25, and with both 22.5 stays
        // 22.5.
        bool stone2, stone3;
        float total;  // as the fighter's controller reads it
        // The changes are the panel's weight less 20, added to health and taken from speed: 22
        // gives "2" and "-2". A gain is written without a plus sign.
        std::string shown, health_change, speed_change;
        float health, speed;
        bool notice;
    };
    // The skill tree's bases are 100 each.
    const Case cases[] = {
        {"nothing worn", 0, 0, 0, false, false, 0, "0", "-20", "20", 80, 120, false},
        {"a knife leaves the shield out of the panel only", 22, 5, 9, false, false, 27, "22", "2", "-2", 102, 98, true},
        {"the last knife is not held in both hands", 22, 5, 16, false, false, 27, "27", "7", "-7", 107, 93, false},
        {"the first club is", 22, 5, 11, false, false, 27, "22", "2", "-2", 102, 98, true},
        {"stone 2 lightens", 22, 0, 0, true, false, 19, "19", "-1", "1", 99, 101, false},
        {"stone 3 weighs down", 22, 0, 0, false, true, 25, "25", "5", "-5", 105, 95, false},
        {"both stones cancel", 22.5F, 0, 0, true, true, 22.5F, "22.5", "2.5", "-2.5", 102.5F, 97.5F, false},
    };
    for (const Case& weighs : cases) {
        SCOPED_TRACE(weighs.what);
        // The bases have keys of their own, apart from the results, so repeated runs do not pile
        // up: after 80 in the first case the second gives 100 + 2 = 102, not 82.
        save().set(keys::fighter_skill_health, 100.0F);
        save().set(keys::fighter_skill_speed, 100.0F);
        save().set(keys::gear_weight(keys::armor_slot), weighs.armour);
        save().set(keys::gear_weight(keys::shield_slot), weighs.shield);
        save().set(keys::melee_weapon, weighs.weapon);
        save().set(keys::stone_equipped(2), weighs.stone2);
        save().set(keys::stone_equipped(3), weighs.stone3);
        rule().onstart();
        EXPECT_EQ(save().get(keys::total_weight), weighs.total);
        EXPECT_EQ(text_of("vazn_txt"), weighs.shown);
        EXPECT_EQ(text_of("vazn_txt1"), weighs.health_change);
        EXPECT_EQ(text_of("vazn_txt2"), weighs.speed_change);
        EXPECT_EQ(save().get(keys::fighter_health), weighs.health);
        EXPECT_EQ(save().get(keys::fighter_speed), weighs.speed);
        EXPECT_EQ(text_of("vazn_txt3"), plain_number(weighs.health));
        EXPECT_EQ(text_of("vazn_txt4"), plain_number(weighs.speed));
        // The notice starts active, so the first case needs onstart() to hide it, and later cases
        // need it raised and hidden again.
        EXPECT_EQ(object("Notice").active_self(), weighs.notice);
    }
}

// Every weight counts, the weapons' too, and a weight of exactly 20 takes back what an earlier run had changed.
TEST_F(WeightRule, ExactlyTwentyChangesNothing) {
    save().set(keys::fighter_skill_health, 60.0F);
    save().set(keys::fighter_skill_speed, 70.0F);
    save().set(keys::fighter_health, 45.0F);  // left by a lighter fighter
    const std::pair<std::string_view, float> worn[] = {
        {keys::armor_slot, 3},  {keys::pants_slot, 2.5F}, {keys::glove_slot, 2}, {keys::boot_slot, 1.5F},
        {keys::helmet_slot, 2}, {keys::shield_slot, 3},   {keys::cape_slot, 1}};
    // The seven pieces weigh 15 together and the two weapons add 3 and 2. Missing out a single one
    // would move the total off 20.
    for (const auto& [slot, weight] : worn) save().set(keys::gear_weight(slot), weight);
    save().set(keys::melee_weapon_weight, 3.0F);
    save().set(keys::secondary_weapon_weight, 2.0F);
    rule().onstart();
    EXPECT_EQ(save().get(keys::total_weight), 20);
    // The old 45 gives way to the base of 60, so at exactly 20 the values still have to be
    // written, not just left alone.
    EXPECT_EQ(save().get(keys::fighter_health), 60);
    EXPECT_EQ(save().get(keys::fighter_speed), 70);
    EXPECT_EQ(text_of("vazn_txt1"), "0");
    EXPECT_EQ(text_of("vazn_txt2"), "0");
    EXPECT_EQ(text_of("vazntext"), "وزن شما دقیقا 20 است جان و سرعت شما تغییری نمیکند");
    // A heavier fighter is told what it gains.
    save().set(keys::gear_weight(keys::armor_slot), 4.0F);
    // One more unit of armour makes 21, just past the balance, so the texts now speak of health
    // added and speed taken away.
    rule().onstart();
    EXPECT_EQ(text_of("vazntext1"), "مقدار جان اضافه شده به شما");
    EXPECT_EQ(text_of("vazntext2"), "مقدار سرعت کم شده از شما");
}

TEST_F(WeightRule, TheIconShowsTheBandAndKeepsItsColourInTheGaps) {
    const Color light = Color::bytes(49, 190, 101), fair = Color::bytes(132, 179, 149),
                heavy = Color::bytes(209, 135, 136), heaviest = Color::bytes(190, 49, 51);
    // The order matters, because one icon serves the whole loop. 14.005 lies between the light 14
    // and the fair 14.5, yet expects the heaviest colour, since that is what the icon had from the
    // weight before it.
    const std::pair<float, Color> bands[] = {{13, light},         {14, light},   {14.5F, fair},     {20, fair},
                                             {20.5F, heavy},      {26, heavy},   {26.5F, heaviest}, {26.25F, heaviest},
                                             {14.005F, heaviest}, {40, heaviest}};
    for (const auto& [weight, colour] : bands) {
        SCOPED_TRACE(weight);
        save().set(keys::gear_weight(keys::armor_slot), weight);
        rule().onstart();
        EXPECT_EQ(icon(), colour);
    }
}

TEST_F(WeightRule, TheShowcaseStandsInWhileThePanelIsHidden) {
    run_frames(1);
    EXPECT_FALSE(object("Showcase").active_self());
    // The first frame hid the showcase while the panel was up. Hiding the panel shows it again by
    // the end of the next frame, so a frame has to run before the check.
    object("Panel").deactivate();
    run_frames(1);
    EXPECT_TRUE(object("Showcase").active_self());
}

}  // namespace
}  // namespace razmgah
