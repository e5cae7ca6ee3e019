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
        {-1, {}, {}},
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

// A magic sword's blade with its thirteen glows.
class MagicSwordGlow : public Stage {
protected:
    void SetUp() override {
        std::string glows;
        for (int slot = 0; slot < 13; ++slot) {
            add_templates("glow_" + std::to_string(slot) + ": {}");
            glows += "glow_" + std::to_string(slot) + ", ";
        }
        stage("[{name: Blade, SpriteRenderer: {}, effect_weapon: {weapon: ., effect: [" + glows + "]}}]");
    }

    void carry(int sword, int colour) const {
        for (const int number : {0, 1, 2, 3}) save().set(keys::carries_magic_sword(number), number == sword);
        save().set(keys::melee_weapon_colour, colour);
    }
    // Puts the blade away for a frame, or draws it, at that alpha.
    void blade(float alpha) {
        object("Blade").get<SpriteRenderer>()->color.a = alpha;
        run_frames(1);
    }
    std::vector<const SceneObject*> glows() const {
        std::vector<const SceneObject*> shown;
        for (const auto& child : object("Blade").children()) {
            if (child->active_self() && !child->doomed()) shown.push_back(child.get());
        }
        return shown;
    }
};

// Each special colour of the three glowing swords shows its own glow in its place on the drawn blade; the others,
// and every colour of the sword that has none, show nothing.
TEST_F(MagicSwordGlow, EachSpecialColourGlowsInItsPlaceOnTheDrawnBlade) {
    struct Case {
        int sword, colour;
        const char* glow;
        Vec2 at;
        float rotation;
    };
    const Case cases[] = {
        {0, 55, "glow_0", {-0.02F, 4.08F}, 0},
        {0, 58, "glow_3", {-0.02F, 4.08F}, 0},
        {2, 63, "glow_4", {0.208F, 3.28F}, 89},
        {2, 67, "glow_8", {0.208F, 3.28F}, 89},
        {3, 68, "glow_9", {0.08F, 3.28F}, 89},
        {3, 69, "glow_10", {0.208F, 5.67F}, 89},
        {3, 71, "glow_12", {0.208F, 5.67F}, 89},
        {0, 59, nullptr, {}, 0},
        {2, 68, nullptr, {}, 0},
        {1, 55, nullptr, {}, 0},
    };
    for (const Case& glowing : cases) {
        SCOPED_TRACE(testing::Message() << glowing.sword << " " << glowing.colour);
        carry(glowing.sword, glowing.colour);
        blade(0);
        EXPECT_TRUE(glows().empty());
        blade(0.001F);
        const auto shown = glows();
        if (!glowing.glow) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0]->name(), glowing.glow);
        EXPECT_EQ(shown[0]->position, glowing.at);
        EXPECT_FLOAT_EQ(shown[0]->rotation, glowing.rotation);
    }
}

// Once settled the glow is not looked for again until the blade has been put away.
TEST_F(MagicSwordGlow, AColourWithoutAGlowSettlesUntilTheBladeIsPutAway) {
    carry(0, 59);
    blade(1);
    carry(0, 56);
    run_frames(3);
    EXPECT_TRUE(glows().empty());
    blade(0);
    blade(1);
    ASSERT_EQ(glows().size(), 1U);
    EXPECT_EQ(glows()[0]->name(), "glow_1");
}

}  // namespace
}  // namespace razmgah
