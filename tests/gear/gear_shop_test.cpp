// The gear shop: what it sells, what it shows as owned, which rows it marks as chosen and what rewards open in it.

#include "gear/gear_shop.hpp"
#include "platform/ui/controls.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/statistics.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Stages a small scene around one CH_CUSTOM_ARMOR_SET, drives it by calls and saved keys, and
// reads back object states, label texts and coins. A test that needs a saved state writes it
// before open(), because the shop takes its opening look from the save while it is being staged.
// The scene, buy() and marked() all walk the shop's own items and families tables, so they follow
// those tables when rows are added. The save outlives a second open() within a test, so looped
// cases first clear what the case before them left.
constexpr std::string_view selected = "انتخاب شده";

// A shop with every buy button, owned marker, label, cover and lock of its own.
class GearShop : public Stage {
protected:
    // Builds the scene text in two halves, the shop's fields and the objects they point at, and
    // joins them in the last call. A part has to go into both halves, or the shop would refer to
    // an object that the scene does not have.
    void open() {
        std::string fields = "succes: Success, error: Error", objects =
                                                                  "{name: Success, active: false}, "
                                                                  "{name: Error, active: false}";
        // Field and object share one name, which is how the reference finds its object. The extra
        // parts land inside the object's braces, so they have to begin with a comma.
        const auto add = [&](const std::string& name, const std::string& parts = "") {
            fields += ", " + name + ": " + name;
            objects += ", {name: " + name + parts + "}";
        };
        for (const GearItem& item : CH_CUSTOM_ARMOR_SET::items) {
            add(gear_object(item, "BUY"));
            // Owned markers start hidden, so one that is found shown was turned on by the shop.
            add(gear_object(item, "BOUGHT"), ", active: false");
        }
        for (const GearFamily& family : CH_CUSTOM_ARMOR_SET::families) {
            for (const ShopRow& row : family.rows) {
                add(row.label, ", Text: {}");
                // A row without colours has an empty cover name, which would make a nameless field
                // and object.
                if (!row.cover.empty()) add(row.cover);
            }
        }
        for (int n = 1; n <= 15; ++n) {
            add("lockcl" + std::to_string(n));
            // Buttons start unusable and their locks start up, so a pair that reads as open was
            // opened by the shop.
            add("cl_btn" + std::to_string(n), ", Button: {interactable: false}");
        }
        for (const std::string lock :
             {"HELMETREWLOCK1", "HELMETREWLOCK2", "HELMETREWLOCK3", "BOOTREWLOCK", "PANTREWLOCK"}) {
            add(lock);
        }
        // These two start hidden, unlike the locks above, so the shop itself has to raise the lock
        // of a weapon that is not yet won.
        add("rewwep1_lock", ", active: false");
        add("rewwep2_lock", ", active: false");
        stage("[{name: Shop, CH_CUSTOM_ARMOR_SET: {" + fields + "}}, " + objects + "]");
    }

    CH_CUSTOM_ARMOR_SET& shop() { return the<CH_CUSTOM_ARMOR_SET>(); }
    // Takes the item from the table, so the price is the shop's and not the test's. It has to
    // return void, because FAIL() returns without a value; that ends this helper but not the test
    // that called it.
    void buy(std::string_view slot, int number) {
        for (const GearItem& item : CH_CUSTOM_ARMOR_SET::items) {
            if (item.slot == slot && item.number == number) return shop().buy(item);
        }
        FAIL() << "nothing of that name is on sale";
    }
    bool shown(std::string_view name) const { return object(name).active_self(); }

    // Labels come out in the order of the families and then of their rows, so expected lists must
    // be written in that order. A slot with no marked row adds nothing, and a slot with two would
    // add both.
    std::vector<std::string> marked() const {
        std::vector<std::string> labels;
        for (const GearFamily& family : CH_CUSTOM_ARMOR_SET::families) {
            for (const ShopRow& row : family.rows) {
                if (text_of(row.label) == selected) labels.push_back(row.label);
            }
        }
        return labels;
    }
};

TEST_F(GearShop, SellsForTheCoinsHeldAndNeverOverdraws) {
    struct Case {
        std::string_view slot;
        int number, coins;
        int paid;  // none if refused
    };
    // Armour 11 costs 800, so 800 coins buy it and 799 do not. Shield 7 starts with 351 to show
    // that 350 is taken and 1 coin stays.
    const Case cases[] = {
        {keys::armor_slot, 11, 800, 800}, {keys::armor_slot, 11, 799, 0}, {keys::glove_slot, 11, 400, 400},
        {keys::cape_slot, 2, 150, 150},   {keys::helmet_slot, 10, 0, 0},  {keys::shield_slot, 7, 351, 350},
        {keys::pants_slot, 10, 349, 0},   {keys::boot_slot, 1, 100, 100},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.number);
        const bool sold = offer.paid > 0;
        save().set(keys::coin, offer.coins);
        save().set(keys::gear_bought, 0);
        // The first two cases use the same item: without this reset the second would open with
        // armour 11 already owned.
        save().set(keys::item(offer.slot, offer.number), "");
        open();
        run_frames(1);
        object("Success").activate();  // left by an earlier purchase
        buy(offer.slot, offer.number);
        // Slot and number are enough to build the object names, so the last field stays 0.
        const GearItem item{offer.slot, offer.number, 0};
        EXPECT_EQ(save().get(keys::coin), offer.coins - offer.paid);
        EXPECT_EQ(save().get(keys::gear_bought), sold ? 1 : 0);
        EXPECT_EQ(save().get(keys::item(offer.slot, offer.number)), sold ? "-" : "");
        EXPECT_EQ(shown(gear_object(item, "BOUGHT")), sold);
        EXPECT_EQ(shown(gear_object(item, "BUY")), !sold);
        // Success was up before the call, so a refusal has to put it out as well as raise Error.
        EXPECT_EQ(shown("Success"), sold);
        EXPECT_EQ(shown("Error"), !sold);
    }
}

// Two touches within one frame see one purse: the second is refused rather than taking the coins below zero.
TEST_F(GearShop, TwoPurchasesInOneFrameCannotOverdraw) {
    save().set(keys::coin, 500);
    open();
    run_frames(1);
    // Armour 5 takes 300 of the 500 coins, and the 200 left are too few for armour 4. No frame
    // runs between the calls, so the second must already see the coins as the first left them.
    buy(keys::armor_slot, 5);
    buy(keys::armor_slot, 4);
    EXPECT_EQ(save().get(keys::coin), 200);
    EXPECT_EQ(save().get(keys::item(keys::armor_slot, 4)), "");
    EXPECT_TRUE(shown("Error"));
    EXPECT_FALSE(shown("Success"));
    // A sale after a refusal leaves both up; buying again what is owned takes the price and counts again.
    buy(keys::armor_slot, 1);
    EXPECT_TRUE(shown("Error"));
    EXPECT_TRUE(shown("Success"));
    buy(keys::armor_slot, 1);
    EXPECT_EQ(save().get(keys::coin), 0);
    // Armour 5 once and armour 1 twice make three, while the refused armour 4 is not counted.
    // Armour 1 costs 100, so its two sales take the purse from 200 to 0.
    EXPECT_EQ(save().get(keys::gear_bought), 3);
}

TEST_F(GearShop, ShowsWhatIsOwnedWhenItOpensAndNeverTakesItBack) {
    save().set(keys::item(keys::boot_slot, 9), keys::owned);
    // Having some text in the key is not enough to own an item: this one must leave the marker
    // hidden.
    save().set(keys::item(keys::pants_slot, 12), std::string("f"));
    open();
    EXPECT_TRUE(shown("BOOT9BOUGHT"));
    EXPECT_FALSE(shown("BOOT9BUY"));
    EXPECT_FALSE(shown("PANT12BOUGHT"));
    save().set(keys::item(keys::boot_slot, 9), "");
    shop().UpdateOnBuy();
    EXPECT_TRUE(shown("BOOT9BOUGHT"));
}

TEST_F(GearShop, MarksTheSavedRowOfEachSlotButTheShield) {
    struct Case {
        std::string what;
        std::vector<std::pair<IntKey, int>> saved;
        std::vector<std::string> marked;
    };
    // The cape is saved by colour and not by row. Colour 4 is the first of CAPE1, while 5 begins
    // no cape, so no cape row is marked then, not even the empty one.
    const IntKey cape = keys::gear_colour(keys::cape_slot), armour = keys::chosen_item(keys::armor_slot),
                 pants = keys::chosen_item(keys::pants_slot), helmet = keys::chosen_item(keys::helmet_slot),
                 shield = keys::chosen_item(keys::shield_slot);
    const std::vector<std::string> fresh = {"CAPEEMPTY_TXT", "ARMOR000_TXT", "GLOVEEMPTY",
                                            "PANT000_TXT",   "BOOT0000_TXT", "HELMETEMPTY"};
    // Saved numbers need not match those in the labels: trousers 13, 14 and 15 are PANTREW1,
    // PANT11 and PANT12, and 16 is past the end.
    const Case cases[] = {
        {"a first run", {}, fresh},
        {"a cape by its first colour",
         {{cape, 4}, {pants, 13}},
         {"CAPE1_TXT", "ARMOR000_TXT", "GLOVEEMPTY", "PANTREW1_TXT", "BOOT0000_TXT", "HELMETEMPTY"}},
        {"a colour that starts no cape, and the last trousers",
         {{cape, 5}, {pants, 15}, {shield, 2}},
         {"ARMOR000_TXT", "GLOVEEMPTY", "PANT12_TXT", "BOOT0000_TXT", "HELMETEMPTY"}},
        {"bad values skip their slot only",
         {{armour, -1}, {pants, 16}, {helmet, 15}},
         {"CAPEEMPTY_TXT", "GLOVEEMPTY", "BOOT0000_TXT", "HELMETREW3_TXT"}},
        {"armour past its list",
         {{armour, 99}, {pants, 14}},
         {"CAPEEMPTY_TXT", "GLOVEEMPTY", "PANT11_TXT", "BOOT0000_TXT", "HELMETEMPTY"}},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.what);
        // Without this, cape colour 5 from the third case would still be saved in the fourth,
        // which expects CAPEEMPTY_TXT.
        for (const GearFamily& family : CH_CUSTOM_ARMOR_SET::families) save().set(family.chosen, 0);
        for (const auto& [key, value] : start.saved) save().set(key, value);
        open();
        EXPECT_EQ(marked(), start.marked);
    }
}

TEST_F(GearShop, ChoosingARowMarksItAloneAndFreesOnlyItsColours) {
    open();
    // The second pass chooses a row that is already marked, which must neither unmark it nor bring
    // its cover back.
    for (int again = 0; again < 2; ++again) {
        shop().mark_chosen(keys::armor_slot, 4);  // ARMOR2
        EXPECT_EQ(text_of("ARMOR2_TXT"), selected);
        EXPECT_EQ(text_of("ARMOR000_TXT"), "انتخاب");
        EXPECT_FALSE(shown("ARMOR2_CLDIS"));
        EXPECT_TRUE(shown("ARMOR1_CLDIS"));
        EXPECT_TRUE(shown("ARMORREW1_CLDIS"));
    }
    // The gloves' empty row has no colours to cover; rows past the list mark nothing.
    shop().mark_chosen(keys::glove_slot, 0);
    EXPECT_EQ(text_of("GLOVEEMPTY"), selected);
    EXPECT_TRUE(shown("GLOVE000_CLDIS"));
    shop().mark_chosen(keys::glove_slot, 15);
    shop().mark_chosen(keys::glove_slot, -1);
    // A bad row leaves the earlier mark standing, so the slot does not end up with no choice
    // shown.
    EXPECT_EQ(text_of("GLOVEEMPTY"), selected);
}

TEST_F(GearShop, RewardsOpenTheirLocks) {
    save().set(keys::very_hard_reward, true);
    // Reward numbers are not button numbers: 23 is beyond the fifteen buttons, yet the three
    // colours saved here open exactly buttons 10 and 14.
    save().set(keys::colour_reward(14), keys::owned);
    save().set(keys::colour_reward(23), keys::owned);
    save().set(keys::colour_reward(18), keys::owned);  // no button of this shop
    save().set(keys::weapon_reward(2), keys::owned);
    open();
    std::vector<int> opened;
    for (int n = 1; n <= 15; ++n) {
        const bool usable = get<Button>("cl_btn" + std::to_string(n)).interactable;
        EXPECT_EQ(usable, !shown("lockcl" + std::to_string(n)));
        if (usable) opened.push_back(n);
    }
    EXPECT_EQ(opened, (std::vector<int>{10, 14}));
    EXPECT_FALSE(shown("HELMETREWLOCK2"));
    EXPECT_FALSE(shown("BOOTREWLOCK"));
    EXPECT_FALSE(shown("PANTREWLOCK"));
    EXPECT_TRUE(shown("HELMETREWLOCK1"));
    EXPECT_TRUE(shown("HELMETREWLOCK3"));
    EXPECT_TRUE(shown("rewwep1_lock"));
    EXPECT_FALSE(shown("rewwep2_lock"));
}

}  // namespace
}  // namespace razmgah
