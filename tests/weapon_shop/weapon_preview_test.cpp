// The weapon preview: which pieces it shows for each class, where it puts them, and the class flags it writes.

#include "weapon_shop/weapon_preview.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"
#include "weapon_shop/weapon_table.hpp"

namespace razmgah {
namespace {

std::string repeated(std::string_view item, int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(item);
    return list + "]";
}

class WeaponPreview : public Stage {
protected:
    // The bow's second list is short, as a scene could leave it: the fire arms have no picture in it.
    void open(int bow_pictures = 12) {
        stage("[{name: Preview, weaponshoweronstore: {w1: W1, w2: W2, w3: W3, w4: W4, w1s: " +
              repeated("heroes/fighter/weapons/sword", 22) + ", w2s: " + repeated("arms/held/staff_0", 12) +
              ", w2sbowt: " + repeated("arms/held/bow_b_4", bow_pictures) + ", wMat: " + repeated("dye_sand", 72) +
              ", w2Mat: " + repeated("dye_rust", 41) +
              "}}, {name: W1, Image: {}}, {name: W2, Image: {}}, {name: W3, Image: {}}, {name: W4, Image: {}}]");
    }
    weaponshoweronstore& preview() { return the<weaponshoweronstore>(); }
    std::string shown() const {
        std::string pieces;
        for (const char* piece : {"W1", "W2", "W3", "W4"}) {
            if (object(piece).active_self()) pieces += piece;
        }
        return pieces;
    }
    // The one flag of the page that holds "t", or "" if there is none.
    std::string carried(WeaponPage page) const {
        std::string found;
        for (const FlagKey& flag : class_flags(page)) {
            if (save().get(flag)) found += std::string(flag.name());
        }
        return found;
    }
};

TEST_F(WeaponPreview, EachWeaponShowsItsClassAndWritesOnlyItsPageFlags) {
    struct Case {
        bool secondary;
        int index;
        std::string_view flag, pieces;
        float scale, x, y, rotation;  // of the first piece shown
    };
    const Case cases[] = {
        {false, 0, "swordidle", "W1", 55, -120, 1, -90},    {false, 6, "axeidle", "W1", 55, -120, 1, -90},
        {false, 16, "knifeidle", "W2W3", 55, -56, 73, -90}, {false, 17, "swordidle", "W1", 55, -120, 1, -90},
        {false, 15, "bigidle", "W1", 50, -83, 1, -90},      {false, 21, "Mswordidle3", "W1", 50, -83, 1, -90},
        {false, 18, "Mswordidle", "W1", 55, -120, 1, -90},  {true, 3, "mwidle", "W1", 50, -83, 1, -90},
        {true, 5, "bowidle", "W2W3W4", 47, 0, 0, 0},        {true, 8, "shotyidle", "W1", 55, -75, 0, 0},
        {true, 9, "dmpidle", "W1", 55, -75, 0, 0},          {true, 10, "pisidle", "W1", 75, -57, -29, 0},
        {true, 11, "shamidle", "W1", 55, -75, 0, 0},
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(view.index);
        save().set(keys::melee_weapon, view.secondary ? 0 : view.index);
        save().set(keys::secondary_weapon, view.secondary ? view.index : 0);
        save().set(keys::carries_musket, true);  // left from another visit
        save().set(keys::carries_sword, true);
        open();  // draws the melee page as the shop opens
        if (view.secondary) {
            preview().Change();
            preview().ONSTRT();
        }
        const WeaponPage page = view.secondary ? WeaponPage::secondary : WeaponPage::melee;
        const WeaponPage other = view.secondary ? WeaponPage::melee : WeaponPage::secondary;
        EXPECT_EQ(carried(page), view.flag);
        EXPECT_EQ(carried(other), view.secondary ? "swordidle" : "shamidle");
        EXPECT_EQ(shown(), view.pieces);
        const SceneObject& first = object(view.pieces.substr(0, 2));
        EXPECT_EQ(first.scale.x, view.scale);
        EXPECT_EQ(first.position, (Vec2{view.x, view.y}));
        EXPECT_EQ(first.rotation, view.rotation);
    }
    // The second knife hangs below the first.
    save().set(keys::melee_weapon, 7);
    preview().ChangeBack();
    preview().ONSTRT();
    EXPECT_EQ(object("W3").position, (Vec2{-56, -75}));
}

TEST_F(WeaponPreview, TheTabAloneDrawsNothingAndAnIndexWithoutARowKeepsTheLayoutAndFlags) {
    save().set(keys::melee_weapon, 7);
    save().set(keys::secondary_weapon, 4);
    open();
    preview().Change();  // the page changes only at the next redraw
    EXPECT_EQ(shown(), "W2W3");
    EXPECT_EQ(carried(WeaponPage::secondary), "");

    save().set(keys::melee_weapon, 22);
    preview().ChangeBack();
    preview().ONSTRT();
    EXPECT_EQ(shown(), "W2W3");
    EXPECT_EQ(carried(WeaponPage::melee), "knifeidle");
    preview().weaponpage = "x";
    save().set(keys::melee_weapon, 0);
    preview().ONSTRT();
    EXPECT_EQ(carried(WeaponPage::melee), "knifeidle");
}

// A list that lacks a weapon's picture or colour skips that one step: the fighter still gets the class it carries.
TEST_F(WeaponPreview, AMissingPictureOrColourSkipsOnlyThatStep) {
    save().set(keys::secondary_weapon, 9);
    save().set(keys::secondary_weapon_colour, -1);
    open(8);
    preview().Change();
    preview().ONSTRT();
    EXPECT_EQ(carried(WeaponPage::secondary), "dmpidle");
    EXPECT_EQ(shown(), "W1");
    EXPECT_EQ(object("W1").get<Image>()->sprite, preview().w2s[9]);
    EXPECT_EQ(object("W1").get<Image>()->material, preview().wMat[0]);  // kept from the melee page
}

}  // namespace
}  // namespace razmgah
