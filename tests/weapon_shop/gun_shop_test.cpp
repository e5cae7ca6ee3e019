// The gun shop: what its selects note and mark, what its counter sells and shows as owned, and the bundle and
// reward guns that it shows from the save.

#include <algorithm>

#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"
#include "weapon_shop/gun_selection.hpp"
#include "weapon_shop/gun_shop.hpp"

namespace razmgah {
namespace {

constexpr std::string_view selected = "انتخاب شده";
constexpr std::string_view unselected = "انتخاب";

const Gun& gun_selected_by(std::string_view select) {
    const auto gun = std::ranges::find(gunsmithbuy::guns, select, &Gun::select);
    if (gun == gunsmithbuy::guns.end()) throw std::logic_error("no such select");
    return *gun;
}

class GunSelection : public Stage {
protected:
    // A panel with every label, each starting with a text of the page's own.
    void SetUp() override {
        std::string fields, objects;
        for (const Gun& gun : gunsmithbuy::guns) {
            fields += std::string(gun.label) + ": " + std::string(gun.label) + "_label, ";
            objects += ", {name: " + std::string(gun.label) + "_label, Text: {text: page}}";
        }
        stage("[{name: Panel, gunsmithbuy: {" + fields + "}}" + objects + "]");
    }

    void choose(std::string_view select) { the<gunsmithbuy>().choose(gun_selected_by(select)); }

    std::vector<std::string> labels_reading(std::string_view text, std::string_view missing = "") const {
        std::vector<std::string> found;
        for (const Gun& gun : gunsmithbuy::guns) {
            if (gun.label != missing && text_of(std::string(gun.label) + "_label") == text)
                found.emplace_back(gun.label);
        }
        return found;
    }
};

// The numbers and groups follow the table, not the names of the selects.
TEST_F(GunSelection, EachSelectNotesItsOwnNumberAndGroupAndMarksOnlyItsLabel) {
    struct Case {
        std::string_view select;
        int number;
        std::string_view group, label;
    };
    const Case cases[] = {
        {"Pistol1", 0, "PIS", "pistol1"},
        {"Pistol3", 1, "PIS", "pistol3"},
        {"Pistol2", 2, "PIS", "pistol2"},
        {"Pistol7", 4, "PISSHOTY", "pistol7"},
        {"Pistol5", 6, "PISSHOTY", "pistol5"},
        {"Pistol8", 7, "PISSHOTY", "pistol8"},
        {"RIFLEB2", 9, "RIFLE", "riflebundle2"},
        {"Rifle2", 11, "RIFLE", "rifle2"},
        {"Rifle9", 18, "RIFLESHOTY", "rifle9"},
        {"Rifle13", 22, "RIFLE", "rifle13"},
        {"DoublePis7", 31, "DOUBLEPIS", "doublepis7"},
        {"RIFLEB3", 32, "DOMPAR", "domparbundle1"},
        {"RIFLEB4", 33, "RIFLESHOTY", "riflebundle3"},
        {"RIFLEB5", 34, "DOMPAR", "domparbundle2"},
        {"DOMPAR6", 40, "DOMPAR", "dompar6"},
        {"REWARDGUN1", 41, "PIS", "rewgun1"},
        {"REWARDGUN2", 42, "RIFLESHOTY", "rewgun2"},
        {"REWARDGUN3", 43, "PISSHOTY", "rewgun3"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.select);
        choose(row.select);
        EXPECT_EQ(save().get(keys::gun), row.number);
        EXPECT_EQ(save().get(keys::gun_type), row.group);
        EXPECT_EQ(labels_reading(selected), std::vector<std::string>{std::string(row.label)});
        EXPECT_EQ(labels_reading(unselected).size(), gunsmithbuy::guns.size() - 1);
    }
    // Chosen again, the same gun gives the same keys and marks.
    choose("REWARDGUN3");
    EXPECT_EQ(save().get(keys::gun), 43);
    EXPECT_EQ(labels_reading(selected), std::vector<std::string>{"rewgun3"});
}

TEST_F(GunSelection, NoSelectNotesTenAndEveryOtherNumberHasOne) {
    std::vector<int> numbers;
    for (const Gun& gun : gunsmithbuy::guns) numbers.push_back(gun.number);
    std::vector<int> expected;
    for (int n = 0; n <= 43; ++n) {
        if (n != 10) expected.push_back(n);
    }
    EXPECT_EQ(numbers, expected);
}

// Opening the panel marks nothing, and a label that the page lacks keeps neither the gun from being noted nor the
// other labels from being marked.
TEST_F(GunSelection, TheKeysAreNotedFirstAndTheLabelsOnlyChangeOnASelect) {
    save().set(keys::gun, 25);
    run_frames(2);
    EXPECT_EQ(labels_reading("page").size(), gunsmithbuy::guns.size());
    object("doublepis1_label").destroy();
    run_frames(1);
    choose("DoublePis1");
    EXPECT_EQ(save().get(keys::gun), 25);
    EXPECT_EQ(save().get(keys::gun_type), "DOUBLEPIS");
    EXPECT_TRUE(labels_reading(selected, "doublepis1").empty());
    EXPECT_EQ(labels_reading(unselected, "doublepis1").size(), gunsmithbuy::guns.size() - 1);
}

class GunShop : public Stage {
protected:
    void SetUp() override {
        std::string fields = "succes: Success, error: Error",
                    objects = "{name: Success, active: false}, {name: Error, active: false}";
        const auto add = [&](const std::string& field, bool active) {
            fields += ", " + field + ": " + field;
            objects += ", {name: " + field + (active ? "}" : ", active: false}");
        };
        for (int n = 1; n <= 3; ++n) add("rewgun" + std::to_string(n), false);
        for (int n = 1; n <= 6; ++n) add("b" + std::to_string(n) + "bought", false);
        for (const GunOnSale& gun : gunsmithitem::stock) {
            add(gun.name() + "buy", true);
            add(gun.name() + "bought", false);
        }
        stage("[{name: Shop, gunsmithitem: {" + fields + "}}, " + objects + "]");
    }

    gunsmithitem& shop() { return the<gunsmithitem>(); }
    void buy(std::string_view name) {
        const auto gun = std::ranges::find_if(gunsmithitem::stock,
                                              [name](const GunOnSale& on_sale) { return on_sale.name() == name; });
        ASSERT_NE(gun, gunsmithitem::stock.end()) << name;
        shop().buy(*gun);
    }
    bool shown(std::string_view name) const { return object(name).active_self(); }
};

TEST_F(GunShop, SellsForTheCoinsHeldAndShowsTheGunOwnedFromTheNextFrame) {
    struct Case {
        std::string_view gun;
        int coins;
        int paid;  // none if refused
    };
    const Case cases[] = {
        {"pistol1", 100, 100},  {"pistol4", 224, 0},   {"rifle9", 550, 550}, {"rifle10", 1000, 200},
        {"doublepis6", 399, 0}, {"dompar3", 450, 450}, {"rifle15", 0, 0},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.gun);
        SetUp();
        save().set(keys::coin, offer.coins);
        save().set(keys::guns_bought, 0);
        save().set(TextKey(offer.gun), "");
        run_frames(1);
        object("Success").activate();  // left by an earlier purchase
        buy(offer.gun);
        const bool sold = offer.paid > 0;
        EXPECT_EQ(save().get(keys::coin), offer.coins - offer.paid);
        EXPECT_EQ(save().get(keys::guns_bought), sold ? 1 : 0);
        EXPECT_EQ(save().get(TextKey(offer.gun)), sold ? "-" : "");
        EXPECT_EQ(shown("Success"), sold);
        EXPECT_EQ(shown("Error"), !sold);
        const std::string name(offer.gun);
        EXPECT_TRUE(shown(name + "buy"));
        EXPECT_FALSE(shown(name + "bought"));
        run_frames(1);
        EXPECT_EQ(shown(name + "buy"), !sold);
        EXPECT_EQ(shown(name + "bought"), sold);
    }
}

// Two touches within one frame see one purse: the frame's copy of the coins does not yet know of the first, so the
// second is weighed against the coins stored.
TEST_F(GunShop, TwoPurchasesInOneFrameCannotOverdraw) {
    save().set(keys::coin, 800);
    run_frames(1);
    buy("rifle3");
    buy("dompar1");
    EXPECT_EQ(save().get(keys::coin), 250);
    EXPECT_EQ(save().get(keys::weapon(keys::blunderbuss_family, 1)), "");
    EXPECT_TRUE(shown("Error"));
    EXPECT_FALSE(shown("Success"));
    // The buy row is still up within the frame: what the coins pay for sells again and counts again.
    buy("pistol1");
    buy("pistol1");
    EXPECT_EQ(save().get(keys::coin), 50);
    EXPECT_EQ(save().get(keys::guns_bought), 3);
    EXPECT_TRUE(shown("Error"));
    EXPECT_TRUE(shown("Success"));
    buy("pistol1");
    EXPECT_EQ(save().get(keys::coin), 50);
    EXPECT_EQ(save().get(keys::guns_bought), 3);
    EXPECT_FALSE(shown("Success"));
}

TEST_F(GunShop, ShowsBundlesAtAnyFrameButRewardsOnlyWhenItOpens) {
    save().set(keys::gun_reward(2), keys::owned);
    save().set(keys::gun_reward(3), std::string("t"));
    SetUp();
    EXPECT_FALSE(shown("rewgun1"));
    EXPECT_TRUE(shown("rewgun2"));
    EXPECT_FALSE(shown("rewgun3"));
    save().set(keys::gun_reward(1), keys::owned);
    save().set(keys::gun_bundle(4), keys::owned);
    save().set(keys::weapon(keys::pistol_family, 5), keys::owned);
    run_frames(1);
    EXPECT_FALSE(shown("rewgun1"));
    EXPECT_TRUE(shown("b4bought"));
    EXPECT_FALSE(shown("b3bought"));
    EXPECT_TRUE(shown("pistol5bought"));
    // What was shown stays until the shop opens again, whatever the save then says.
    save().set(keys::gun_bundle(4), "");
    save().set(keys::weapon(keys::pistol_family, 5), "");
    run_frames(1);
    EXPECT_TRUE(shown("b4bought"));
    EXPECT_TRUE(shown("pistol5bought"));
    EXPECT_FALSE(shown("pistol5buy"));
}

// Every gun on sale goes with a select of the same gun, and the two that are not on sale have no owned key at all.
TEST(GunStock, EachGunOnSaleHasItsSelectAndOnlyThose) {
    std::vector<std::string_view> on_sale;
    for (const GunOnSale& gun : gunsmithitem::stock) {
        SCOPED_TRACE(gun.name());
        const Gun& chosen = gun_selected_by(gun.select);
        EXPECT_EQ(chosen.label, gun.name());
        on_sale.push_back(gun.select);
    }
    std::ranges::sort(on_sale);
    EXPECT_EQ(std::ranges::unique(on_sale).size(), 0U);
}

}  // namespace
}  // namespace razmgah
