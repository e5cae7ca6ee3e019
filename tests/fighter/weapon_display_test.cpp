// What shows the fighter's weapons: the aimed gun's holder and the display model of each "Gun", and the secondary
// weapon's model for each "weapon2".

#include "fighter/weapon_display.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

const std::vector<std::string> holders = {"PISTOL", "PISSHOTGUN", "SHOTGUN", "SHAMKHAL", "DPIS", "DPIS2", "DOMPAR"};
const std::vector<std::string> models = {"pis1",       "pis4",         "pisbundle1", "rifle1",
                                         "doublepis2", "doublepis2_2", "dompar1",    "rifleshotgunbndl"};
const std::vector<std::string> secondaries = {"mw", "bowb", "bowt", "shoty", "dmp", "pis", "sham"};

class WeaponDisplay : public Stage {
protected:
    // A gun place whose tenth material is gold, a display with a few of its models, and a back.
    void SetUp() override {
        std::string materials;
        for (int gun = 0; gun < 44; ++gun) materials += gun == 10 ? "gold, " : "none, ";
        std::string yaml = "[{name: Place, GunLoad: {Gunmaterial: [" + materials + "]";
        for (const std::string& holder : holders) yaml += ", " + holder + ": " + holder;
        yaml += "}, children: [";
        for (const std::string& holder : holders) yaml += "{name: " + holder + ", active: false, SpriteRenderer: {}}, ";
        yaml += "]}, {name: Display, GunRespawn: {";
        for (const std::string& model : models) yaml += model + ": " + model + ", ";
        yaml += "}, children: [";
        for (const std::string& model : models) yaml += "{name: " + model + ", active: false}, ";
        yaml += "]}, {name: Back, active: false, weaponshow_ingame: {";
        for (const std::string& part : secondaries) yaml += part + ": B" + part + ", ";
        yaml += "BOWT_BACK: [none, none, none, none, none, none, arms/back/bow_b_6]}, children: [";
        for (const std::string& part : secondaries) yaml += "{name: B" + part + ", SpriteRenderer: {}}, ";
        stage(yaml + "]}]");
    }

    std::vector<std::string> shown(const std::vector<std::string>& names, const std::string& prefix = "") const {
        std::vector<std::string> active;
        for (const std::string& name : names) {
            if (object(prefix + name).active_self()) active.push_back(name);
        }
        return active;
    }
};

TEST_F(WeaponDisplay, EachGunShowsItsHolderInItsColourAndItsModel) {
    struct Case {
        int gun;
        std::vector<std::string> holders, models;
    };
    const Case cases[] = {
        {3, {"PISTOL"}, {"pis4"}},
        {8, {"PISSHOTGUN"}, {"pisbundle1"}},
        {10, {"SHAMKHAL"}, {"rifle1"}},
        {26, {"DPIS", "DPIS2"}, {"doublepis2", "doublepis2_2"}},
        {33, {"SHOTGUN"}, {"rifleshotgunbndl"}},
        {35, {"DOMPAR"}, {"dompar1"}},
        {41, {"PISTOL"}, {}},
        {42, {"SHOTGUN"}, {}},
        {43, {"PISSHOTGUN"}, {}},
        {44, {}, {}},
    };
    for (const Case& shows : cases) {
        SCOPED_TRACE(shows.gun);
        SetUp();
        save().set(keys::gun, shows.gun);
        the<GunLoad>().GUNUP();
        the<GunRespawn>().GUNUP();
        EXPECT_EQ(shown(holders), shows.holders);
        EXPECT_EQ(shown(models), shows.models);
    }
    // Each gun has a colour of its own.
    save().set(keys::gun, 10);
    the<GunLoad>().GUNUP();
    EXPECT_GT(object("SHAMKHAL").get<SpriteRenderer>()->material.strength, 0);
    EXPECT_EQ(object("PISTOL").get<SpriteRenderer>()->material.strength, 0);
}

// Showing another gun adds its holder to those shown; only GUNDIS puts them away.
TEST_F(WeaponDisplay, AGunShownStaysUntilAllArePutAway) {
    save().set(keys::gun, 3);
    the<GunLoad>().GUNUP();
    save().set(keys::gun, 5);
    the<GunLoad>().GUNUP();
    EXPECT_EQ(shown(holders), (std::vector<std::string>{"PISTOL", "PISSHOTGUN"}));
    the<GunLoad>().GUNDIS();
    EXPECT_TRUE(shown(holders).empty());
}

TEST_F(WeaponDisplay, EachSecondaryWeaponShowsOnlyItsModel) {
    struct Case {
        int weapon;
        std::vector<std::string> shown;
    };
    for (const auto& [weapon, expected] :
         {Case{2, {"mw"}}, Case{6, {"bowb", "bowt"}}, Case{8, {"shoty"}}, Case{9, {"dmp"}}, Case{10, {"pis"}},
          Case{11, {"sham"}}, Case{12, {"sham"}}}) {
        SCOPED_TRACE(weapon);
        save().set(keys::secondary_weapon, weapon);
        object("Back").activate();
        object("Back").get<weaponshow_ingame>()->ONSTART();
        EXPECT_EQ(shown(secondaries, "B"), expected);
    }
    save().set(keys::secondary_weapon, 6);
    object("Back").get<weaponshow_ingame>()->ONSTART();
    EXPECT_TRUE(object("Bbowb").get<SpriteRenderer>()->sprite);
    EXPECT_FALSE(object("Bbowt").get<SpriteRenderer>()->sprite);
}

}  // namespace
}  // namespace razmgah
