// The colour swatches: each writes its one colour into the look record and the preview shows it at once.

#include "gear/colour_buttons.hpp"
#include "gear/look_applier.hpp"
#include "platform/scene/scene_object.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class ColourButtons : public Stage {
protected:
    void SetUp() override {
        stage(
            "[{name: Hair, color_custom: {prefsname: hair_cl, color: red}},"
            " {name: Helmet, color_custom: {prefsname: helmet_cl, HELMET_COLOR: 5}},"
            " {name: Blade, color_custom: {s: t, prefsname: weapon_cl, HELMET_COLOR: 7}},"
            " {name: Blank, color_custom: {}}]");
        head = spawn("look_preview").get<custom_head>();
        head->ONSTRT();
        rig = head->object().find_below("Figure")->get<Rig>();
    }
    void press(const std::string& swatch, bool colour_name) {
        color_custom& button = get<color_custom>(swatch);
        if (colour_name)
            button.Color_SET();
        else
            button.Color_SET_Helmet();
    }

    custom_head* head = nullptr;
    Rig* rig = nullptr;
};

TEST_F(ColourButtons, WriteTheirColourAndRedrawOnlyTheRigTheyBelongTo) {
    press("Hair", true);
    EXPECT_EQ(save().get(keys::face_colour(keys::hair_part)), "red");
    EXPECT_EQ(rig->slot("hair")->tint, *look_colour("red"));

    press("Helmet", false);
    EXPECT_EQ(save().get(keys::gear_colour(keys::helmet_slot)), 5);
    EXPECT_EQ(rig->slot("helmet")->material, head->helmetmaterial[5]);

    // A weapon shop's swatch keeps its colour for the weapon preview and leaves the fighter's rig alone.
    const auto before = head->read;
    press("Blade", false);
    EXPECT_EQ(save().get(keys::gear_colour("weapon")), 7);
    EXPECT_EQ(head->read, before);
}

TEST_F(ColourButtons, ASwatchThatNamesNoKeyWritesNothing) {
    const std::size_t kept = save().values().size();
    press("Blank", true);
    press("Blank", false);
    EXPECT_EQ(save().values().size(), kept);
}

// A name longer than any key can be is kept as the scene gave it, but rings no colour and stops nothing.
TEST_F(ColourButtons, ASwatchWithANameNoKeyCanHaveStillWorks) {
    color_custom& button = get<color_custom>("Helmet");
    button.prefsname = std::string(IntKey::most_letters + 1, 'k');
    EXPECT_NO_THROW(press("Helmet", false));
    EXPECT_FALSE(button.in_use);
}

// The ring of the colour in use follows the save: it moves with each touch, among the swatches of one key only,
// and a swatch that comes into view rings itself by what the save holds then.
class ColourMarks : public Stage {
protected:
    void SetUp() override {
        std::string swatches;
        for (const auto& [name, settings] : {std::pair{"Plain", "prefsname: armor_cl, HELMET_COLOR: 0"},
                                             {"Dyed", "prefsname: armor_cl, HELMET_COLOR: 4"},
                                             {"Red", "prefsname: hair_cl, color: red"},
                                             {"Black", "prefsname: hair_cl, color: black"}}) {
            swatches += swatch(name, settings) + ", ";
        }
        stage("[" + swatches + "{name: Hidden, active: false, children: [" +
              swatch("Later", "prefsname: armor_cl, HELMET_COLOR: 4") + "]}]");
    }
    static std::string swatch(const std::string& name, const std::string& settings) {
        return "{name: " + name + ", color_custom: {" + settings + ", mark: " + name +
               "Ring}, children: [{name: " + name + "Ring, active: false}]}";
    }
    bool ringed(const std::string& swatch) const { return object(swatch + "Ring").active_self(); }
};

TEST_F(ColourMarks, RingTheColourThatTheSaveHoldsForEachKey) {
    // Nothing written: the index reads 0, which the rig wears, while no tint is worn at all.
    EXPECT_TRUE(ringed("Plain"));
    EXPECT_FALSE(ringed("Dyed"));
    EXPECT_FALSE(ringed("Red"));
    EXPECT_FALSE(ringed("Black"));

    get<color_custom>("Dyed").Color_SET_Helmet();
    get<color_custom>("Black").Color_SET();
    EXPECT_FALSE(ringed("Plain"));
    EXPECT_TRUE(ringed("Dyed"));
    EXPECT_FALSE(ringed("Red"));
    EXPECT_TRUE(ringed("Black"));
    EXPECT_TRUE(get<color_custom>("Dyed").in_use);

    // A colour written while a swatch is out of sight is ringed when it is shown.
    save().set(keys::gear_colour(keys::armor_slot), 0);
    object("Hidden").set_active(true);
    EXPECT_FALSE(ringed("Later"));
    object("Hidden").set_active(false);
    save().set(keys::gear_colour(keys::armor_slot), 4);
    object("Hidden").set_active(true);
    EXPECT_TRUE(ringed("Later"));
}

// A row's swatch is ringed only while the row's piece is worn: not for the slot's empty row, whose colour key reads
// the same index, nor for a piece taken off that left its colour key behind.
TEST_F(ColourMarks, RingARowsColourOnlyWhileItsPieceIsWorn) {
    stage("[" + swatch("PlainHelmet", "prefsname: helmet_cl, HELMET_COLOR: 0, row: HELMET00") + ", " +
          swatch("Sword", "prefsname: weapon_cl, HELMET_COLOR: 4, row: SWORD1") + ", " +
          swatch("Cape", "prefsname: cape_cl, HELMET_COLOR: 4, row: CAPE1") + ", " +
          swatch("Stray", "prefsname: armor_cl, HELMET_COLOR: 0, row: NOSUCHROW") + "]");
    struct Case {
        const char* what;
        int helmet, weapon;
        bool helmet_ringed, sword_ringed;
    };
    const Case cases[] = {
        {"a fresh profile wears no helmet", 0, 0, false, false},
        {"the plain helmet and the sword worn", 1, 1, true, true},
        {"another helmet and sword, same colour keys", 2, 3, false, false},
        {"the helmet taken off", 0, 1, false, true},
    };
    save().set(keys::gear_colour(keys::helmet_slot), 0);
    save().set(keys::melee_weapon_colour, 4);
    save().set(keys::gear_colour(keys::cape_slot), 4);
    for (const Case& worn : cases) {
        SCOPED_TRACE(worn.what);
        save().set(keys::chosen_item(keys::helmet_slot), worn.helmet);
        save().set(keys::melee_weapon, worn.weapon);
        mark_colours_in_use(scene());
        EXPECT_EQ(ringed("PlainHelmet"), worn.helmet_ringed);
        EXPECT_EQ(ringed("Sword"), worn.sword_ringed);
        EXPECT_TRUE(ringed("Cape"));  // a cape is worn by its colour alone
        EXPECT_FALSE(ringed("Stray"));
    }
}

}  // namespace
}  // namespace razmgah
