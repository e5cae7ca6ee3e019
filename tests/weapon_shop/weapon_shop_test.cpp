// The weapon shop: what it sells, what its selects write and mark, and what it opens when its scene starts.

#include "weapon_shop/weapon_shop.hpp"
#include "gear/call_by_name.hpp"
#include "gear/colour_buttons.hpp"
#include "platform/ui/controls.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"
#include "weapon_shop/weapon_preview.hpp"

namespace razmgah {
namespace {

constexpr std::string_view selected = "انتخاب شده";
constexpr std::string_view unselected = "انتخاب";

// A shop with every object of its own, and a preview whose pieces are left out.
class WeaponShop : public Stage {
protected:
    // The shop reads the save while the stage is being set, so whatever a test wants owned, earned
    // or chosen must be saved before this call. Calling it again gives fresh objects but keeps the
    // save.
    void open() {
        std::string fields = "succes: Success, error: Error", objects =
                                                                  "{name: Success, active: false}, "
                                                                  "{name: Error, active: false}";
        // Field and object share one name, and parts is the rest of the object's text:
        // SWORD2BOUGHT with ", active: false" gives the field "SWORD2BOUGHT: SWORD2BOUGHT" and the
        // object "{name: SWORD2BOUGHT, active: false}".
        const auto add = [&](const std::string& name, const std::string& parts = "") {
            fields += ", " + name + ": " + name;
            objects += ", {name: " + name + parts + "}";
        };
        for (const WeaponItem& item : weapon_items()) {
            add(item.buy_object());
            add(item.owned_marker(), ", active: false");
        }
        for (const WeaponPage page : {WeaponPage::melee, WeaponPage::secondary}) {
            for (const WeaponRow& row : weapon_rows(page)) {
                // The text "scene" is neither of the two select texts, so a label that still reads
                // it was not written by the shop.
                add(row.label_field(), ", Text: {text: scene}");
                add(row.cover_field());
            }
        }
        add("FRAG0_TXT", ", Text: {text: scene}");
        add("FRAG1_TXT", ", Text: {text: scene}");
        for (const char* lock : {"lockpotk", "lockknife", "lockfrag", "lockshoty", "lockmagicsword", "lockmagicsword1"})
            add(lock);
        for (int n = 1; n <= 9; ++n) {
            add("lockcl" + std::to_string(n));
            add("cl_btn" + std::to_string(n), ", Button: {interactable: false}");
        }
        // These two start hidden, unlike the locks above, because their reward brings them up
        // instead of taking them away.
        add("rewwep1_lock", ", active: false");
        add("POTKREWLOCK", ", active: false");
        stage("[{name: Shop, Weapon_Custom: {" + fields + "}}, {name: Preview, weaponshoweronstore: {}}, " + objects +
              ", {name: Swatch, color_custom: {s: t, prefsname: weapon2_cl, HELMET_COLOR: 33}}]");
    }

    Weapon_Custom& shop() { return the<Weapon_Custom>(); }
    // Finds the item by the name of its owned key, such as "pis1". FAIL leaves only this helper,
    // so the calling test still runs on after an unknown name.
    void buy(std::string_view owned) {
        for (const WeaponItem& item : weapon_items()) {
            if (item.owned.name() == owned) return shop().buy(item);
        }
        FAIL() << "nothing of that name is on sale";
    }
    // Going by name tests that the operation can be found as well as what it does; a misspelt name
    // fails here and not as a puzzling value later.
    void call(std::string_view operation) { ASSERT_TRUE(call_by_name(shop(), "Weapon_Custom", operation)); }
    bool shown(std::string_view name) const { return object(name).active_self(); }
    // The labels of a family that read "selected", and its rows whose colours are free.
    std::string marked(WeaponPage page) const {
        // Names come in table order, each with a space after it. A test that expects "KNIFE4 "
        // therefore also proves that no second row is marked.
        std::string rows;
        for (const WeaponRow& row : weapon_rows(page)) {
            if (text_of(row.label_field()) == selected) rows += std::string(row.name) + " ";
        }
        return rows;
    }
    std::string uncovered(WeaponPage page) const {
        std::string rows;
        for (const WeaponRow& row : weapon_rows(page)) {
            if (!shown(row.cover_field())) rows += std::string(row.name) + " ";
        }
        return rows;
    }
};

TEST_F(WeaponShop, SellsForTheCoinsHeldAndCountsGrenadesApart) {
    struct Case {
        std::string_view item;
        int coins;
        int paid;  // none if refused
        std::string_view marker;
        bool grenade;
    };
    // The two pis1 rows stand on either side of the price: 100 coins buy it and leave 0, 99 are
    // refused. The marker is spelt out because it does not follow from the key, as msword2 and
    // MAGICSWORD2 show.
    const Case cases[] = {
        {"pis1", 100, 100, "PIS1", false},     {"pis1", 99, 0, "PIS1", false},
        {"sword2", 99, 0, "SWORD2", false},    {"frag1", 200, 200, "FRAG1", true},
        {"bow3", 451, 450, "BOW3", false},     {"msword2", 400, 350, "MAGICSWORD2", false},
        {"shamkhal1", 349, 0, "SHAM1", false}, {"domp1", 300, 300, "DOMP1", false},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.item);
        const bool sold = offer.paid > 0;
        // The save outlasts open(), so each case clears it. Without that, the second pis1 would
        // open as already owned, from the sale in the first.
        save().set(keys::coin, offer.coins);
        save().set(keys::weapons_bought, 0);
        save().set(keys::grenades_bought, 0);
        save().set(TextKey(offer.item), "");
        open();
        run_frames(1);
        object("Success").activate();  // left by an earlier purchase
        buy(offer.item);
        EXPECT_EQ(save().get(keys::coin), offer.coins - offer.paid);
        EXPECT_EQ(save().get(keys::weapons_bought), sold && !offer.grenade ? 1 : 0);
        EXPECT_EQ(save().get(keys::grenades_bought), sold && offer.grenade ? 1 : 0);
        EXPECT_EQ(save().get(TextKey(offer.item)), sold ? "-" : "");
        // No frame runs between the purchase and these checks, so the sale itself must swap the
        // buy row for the owned marker.
        EXPECT_EQ(shown(std::string(offer.marker) + "BOUGHT"), sold);
        EXPECT_EQ(shown(std::string(offer.marker) + "BUY"), !sold);
        EXPECT_EQ(shown("Success"), sold);
        EXPECT_EQ(shown("Error"), !sold);
    }
}

// Two touches within one frame see one purse: the second is refused rather than taking the coins below zero.
TEST_F(WeaponShop, TwoPurchasesInOneFrameCannotOverdraw) {
    save().set(keys::coin, 600);
    open();
    run_frames(1);
    buy("sword4");
    buy("knife4");
    // sword4 takes 350 of the 600 and leaves 250, which does not cover knife4, so its key stays
    // empty.
    EXPECT_EQ(save().get(keys::coin), 250);
    EXPECT_EQ(save().get(keys::weapon(keys::knife_family, 4)), "");
    EXPECT_TRUE(shown("Error"));
    // Buying again what is owned takes the price and counts again.
    buy("sword1");
    EXPECT_TRUE(shown("Success"));
    // A sale does not put Error away, so the notice of the refused knife4 is still up beside
    // Success.
    EXPECT_TRUE(shown("Error"));
    EXPECT_EQ(save().get(keys::coin), 0);
    // sword1 took the last 250 coins. The count is 2 and not 3, as the refused knife4 adds
    // nothing.
    EXPECT_EQ(save().get(keys::weapons_bought), 2);
}

TEST_F(WeaponShop, ASelectWritesItsRowMarksOnlyItsFamilyAndRedrawsThePreview) {
    open();
    call("SWORD4SLCT");
    call("KNIFE4SLCT");
    EXPECT_EQ(save().get(keys::melee_weapon), 16);
    EXPECT_EQ(save().get(keys::melee_weapon_colour), 48);
    EXPECT_EQ(save().get(keys::melee_weapon_weight), 2.0F);
    // Swords and knives mark as one family, the whole melee page, so KNIFE4 takes the mark from
    // SWORD4.
    EXPECT_EQ(marked(WeaponPage::melee), "KNIFE4 ");
    EXPECT_EQ(text_of("SWORD4_TXT"), unselected);
    EXPECT_EQ(uncovered(WeaponPage::melee), "KNIFE4 ");
    // The select itself does not name this flag in the test; it shows that the preview was
    // redrawn, since the preview writes the class of the weapon carried.
    EXPECT_EQ(save().get(keys::carries_knife), true);
    // The other families keep what the page gave them, and so do the weight and health.
    EXPECT_EQ(text_of("SHAM1_TXT"), "scene");
    EXPECT_EQ(uncovered(WeaponPage::secondary), "");
    EXPECT_EQ(text_of("FRAG0_TXT"), "scene");
    // Asking whether the key exists tells a weight never written from one written as zero.
    EXPECT_FALSE(save().has(keys::total_weight));

    call("MAGICSWORD3SLCT");
    EXPECT_EQ(save().get(keys::melee_weapon), 21);
    EXPECT_EQ(save().get(keys::melee_weapon_colour), 68);
    EXPECT_EQ(save().get(keys::melee_weapon_weight), 6.5F);
    EXPECT_EQ(marked(WeaponPage::melee), "MAGICSWORD3 ");

    // The secondary page redraws only while it is on show.
    call("DOMP1SLCT");
    EXPECT_EQ(save().get(keys::secondary_weapon), 9);
    EXPECT_EQ(save().get(keys::secondary_weapon_colour), 31);
    EXPECT_FALSE(save().get(keys::carries_blunderbuss));
    // Change only turns the tab; the redraw comes with the next select. SHAM1 then MAGICWOODREW1
    // follow, so the musket flag has to be down again at the end.
    the<weaponshoweronstore>().Change();
    call("SHAM1SLCT");
    call("MAGICWOODREW1SLCT");
    EXPECT_EQ(save().get(keys::secondary_weapon_weight), 2.5F);
    EXPECT_EQ(uncovered(WeaponPage::secondary), "MAGICWOODREW1 ");
    EXPECT_TRUE(save().get(keys::carries_staff));
    EXPECT_FALSE(save().get(keys::carries_musket));
    EXPECT_EQ(marked(WeaponPage::melee), "MAGICSWORD3 ");

    // A weapon swatch writes its colour and has the preview redraw from it.
    get<color_custom>("Swatch").Color_SET_Helmet();
    // The 33 is the HELMET_COLOR that open() gives the swatch.
    EXPECT_EQ(save().get(keys::secondary_weapon_colour), 33);
    EXPECT_EQ(the<weaponshoweronstore>().b, 33);

    call("FRAG0SLCT");
    call("FRAG1SLCT");
    EXPECT_EQ(save().get(keys::grenade_kind), "p");
    EXPECT_EQ(text_of("FRAG1_TXT"), selected);
    // A grenade that is not chosen gets a text naming its own kind, not the plain unselected one,
    // so both are pressed in turn to see both texts.
    EXPECT_EQ(text_of("FRAG0_TXT"), "انتخاب نارنجک انفجاري");
    call("FRAG0SLCT");
    EXPECT_EQ(save().get(keys::grenade_kind), "f");
    EXPECT_EQ(text_of("FRAG1_TXT"), "انتخاب نارنجک سمي");
}

TEST_F(WeaponShop, OpensWhatTheCampAndTheLevelsHaveEarnedAndMarksTheSavedChoices) {
    save().set(keys::colour_reward(18), "-");
    save().set(keys::colour_reward(5), "-");  // the gear shop's, not this one's
    save().set(keys::colour_reward(1), "t");
    save().set(keys::weapon_reward(1), "-");
    save().set(keys::secret_weapon_reward, true);
    save().set(keys::level("4"), "unlocked");
    save().set(keys::level("22"), "unlocked");
    // A level counts only when its text is "unlocked", so "open" must lift no lock.
    save().set(keys::level("7"), "open");
    save().set(keys::weapon(keys::bow_family, 2), "-");
    // Owned is written "-"; a "t" here must leave FRAG1 for sale.
    save().set(keys::weapon(keys::grenade_family, 1), "t");
    save().set(keys::melee_weapon, 21);
    save().set(keys::grenade_kind, "p");
    open();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Only the fifth colour comes free, through reward 18: its lock goes and its button starts
        // to answer, while the other eight keep both as staged.
        EXPECT_EQ(shown("lockcl" + std::to_string(n)), n != 5);
        EXPECT_EQ(get<Button>("cl_btn" + std::to_string(n)).interactable, n == 5);
    }
    EXPECT_TRUE(shown("rewwep1_lock"));
    EXPECT_TRUE(shown("POTKREWLOCK"));
    EXPECT_FALSE(shown("lockpotk"));
    EXPECT_FALSE(shown("lockmagicsword"));
    EXPECT_TRUE(shown("lockfrag"));
    EXPECT_TRUE(shown("lockmagicsword1"));
    EXPECT_TRUE(shown("BOW2BOUGHT"));
    EXPECT_FALSE(shown("BOW2BUY"));
    EXPECT_FALSE(shown("FRAG1BOUGHT"));
    EXPECT_EQ(marked(WeaponPage::melee), "MAGICSWORD3 ");
    EXPECT_EQ(text_of("FRAG1_TXT"), selected);
    // Opening writes only the chosen grenade's label; the other one changes at a select.
    EXPECT_EQ(text_of("FRAG0_TXT"), "scene");
    EXPECT_EQ(marked(WeaponPage::secondary), "");
    // Opening marks the saved weapon but lifts no colour cover, not even that of MAGICSWORD3; a
    // select does that.
    EXPECT_EQ(uncovered(WeaponPage::melee), "");

    // A saved weapon that names no row marks nothing.
    for (const int saved : {22, -1}) {
        save().set(keys::melee_weapon, saved);
        save().set(keys::grenade_kind, "x");
        open();
        EXPECT_EQ(marked(WeaponPage::melee), "");
        EXPECT_EQ(text_of("FRAG0_TXT") + text_of("FRAG1_TXT"), "scenescene");
    }
}

// A page that lacks some of the shop's objects, or the preview, still sells and chooses; only what is missing is
// skipped.
TEST_F(WeaponShop, APageWithoutItsObjectsOrPreviewStillSellsAndChooses) {
    save().set(keys::coin, 1000);
    // These rewards make the opening itself reach for locks and buttons that the page does not
    // have.
    save().set(keys::secret_weapon_reward, true);
    save().set(keys::level("4"), "unlocked");
    save().set(keys::colour_reward(2), "-");
    stage("[{name: Shop, Weapon_Custom: {}}]");
    run_frames(1);
    // The lower-case name buys and the SLCT name chooses: domp1 costs 300 and leaves 700 of the
    // 1000 coins.
    call("domp1");
    call("DOMP1SLCT");
    call("FRAG1SLCT");
    call("POTK3SLCT");
    EXPECT_EQ(save().get(keys::coin), 700);
    EXPECT_EQ(save().get(keys::secondary_weapon), 9);
    EXPECT_EQ(save().get(keys::melee_weapon), 15);
    EXPECT_EQ(save().get(keys::grenade_kind), "p");
}

}  // namespace
}  // namespace razmgah
