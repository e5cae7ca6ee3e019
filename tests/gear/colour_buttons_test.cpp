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

}  // namespace
}  // namespace razmgah
