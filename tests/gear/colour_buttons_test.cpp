// The colour swatches: each writes its one colour into the look record and the preview shows it at once.

#include "gear/colour_buttons.hpp"
#include "gear/look_applier.hpp"
#include "platform/scene/scene_object.hpp"
#include "shell/keys/gear.hpp"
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

}  // namespace
}  // namespace razmgah
