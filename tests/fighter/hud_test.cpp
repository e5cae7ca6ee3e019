// The fighter's HUD: what the fighter binds of it, and whether a thumb can work it on each shape of screen.

#include "fighter/hud_links.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/statistics.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The parts that the fighter looks up by their tags, and the objects of the HUD that carry those tags.
struct Part {
    Ref<SceneObject> playermovement::*field;
    const char* object;
};
constexpr Part bound_parts[] = {
    {&playermovement::basecanvas, "SwordHud"},  {&playermovement::aimcanvas, "GunHud"},
    {&playermovement::jumpdis, "JumpCover"},    {&playermovement::swandshdis, "SwordCover"},
    {&playermovement::gundis, "GunCover"},      {&playermovement::carrycanvas, "HoldHud"},
    {&playermovement::healthbar, "HealthBar"},  {&playermovement::joystick, "Stick"},
    {&playermovement::imgbltfill, "Magazine"},  {&playermovement::jump_btn, "Jump"},
    {&playermovement::climbcanvas, "ClimbHud"},
};

// What a level shows at a ladder, a crawlway and a crate, by the names of the buttons it shows.
const std::vector<std::string> at_the_places[] = {{}, {"CrawlRight", "CrawlLeft"}, {"Push", "Pull"}, {"ALLGUN", "Aim"}};

class FighterHud : public Stage {
protected:
    void stage_fighter(Vec2 screen = {1280, 720}) {
        engine.screen_size = screen;
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        stage(R"([{use: fighter}, {use: fighter_hud},
                  {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [200, 2]}}])");
    }

    playermovement& fighter() const { return the<playermovement>(); }

    // The controls of the fighter's HUD that are in sight, interactable or not.
    std::vector<ControlInfo> shown_controls() const {
        std::vector<ControlInfo> shown;
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.control->object().get_in_parents<playerlinktocanvas>() && control.control->object().active())
                shown.push_back(control);
        }
        return shown;
    }

    std::optional<Vec2> touch_point(std::string_view name) const {
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.name == name) return control.touch_point;
        }
        return std::nullopt;
    }
};

TEST_F(FighterHud, EveryTaggedPartIsBoundHalfASecondAfterTheStart) {
    stage_fighter();
    run(0.45);
    EXPECT_FALSE(fighter().bound());
    run(0.1);
    ASSERT_TRUE(fighter().bound());
    for (const auto& [field, name] : bound_parts) {
        EXPECT_EQ((fighter().*field).get(), &object(name)) << name;
    }
    EXPECT_EQ(fighter().bloodeffect.get(), &object("Blood"));
    EXPECT_EQ(fighter().rage.get(), &object("Rage"));
}

// The covers are taken away after a second; until then, and during a jump, the jump cannot be pressed.
TEST_F(FighterHud, TheJumpIsCoveredUntilTheFighterIsReadyAndWhileItIsInTheAir) {
    stage_fighter();
    run(0.6);
    EXPECT_FALSE(touch_point("Jump"));
    run(0.6);
    for (const char* cover : {"JumpCover", "SwordCover", "GunCover"}) EXPECT_FALSE(object(cover).active()) << cover;
    ASSERT_TRUE(touch_point("Jump"));
    engine.input().finger_down(1, *touch_point("Jump"));
    run_frames(1);
    engine.input().finger_up(1, {});
    run_frames(1);
    EXPECT_EQ(save().get(keys::jumps), 1);
    EXPECT_FALSE(touch_point("Jump"));
    run(1.5);
    EXPECT_TRUE(touch_point("Jump"));
}

// A climb shows only the climb buttons, which the climb HUD could not do had it been hidden when it was bound.
TEST_F(FighterHud, TheClimbPutsTheOtherControlsAwayAndShowsItsOwn) {
    stage_fighter();
    run(1.2);
    fighter().CLIMBSTART();
    object("ClimbUp").activate();
    object("ClimbDown").activate();
    run_frames(1);
    std::vector<std::string> names;
    for (const ControlInfo& control : shown_controls()) {
        if (control.touch_point) names.push_back(control.name);
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("ClimbUp", "ClimbDown", "WEP1", "WEP2", "WEPF"));
}

// The fighter's blows fill the meter; the full meter's button rages the fighter and its blows for the meter's seconds.
TEST_F(FighterHud, TheFullRageButtonRagesTheFighterUntilTheMeterRunsOut) {
    stage_fighter();
    run(1.2);
    const float run_speed = fighter().runspeed;
    const int light = the<playercombat>().lightdmg;
    EXPECT_FALSE(touch_point("Rage"));
    for (int blow = 0; blow < 72; ++blow) fighter().getraged();
    run_frames(1);
    ASSERT_TRUE(touch_point("Rage"));
    engine.input().finger_down(1, *touch_point("Rage"));
    run_frames(1);
    engine.input().finger_up(1, {});
    run(1);
    EXPECT_EQ(fighter().rageonoroff, 1);
    EXPECT_EQ(fighter().runspeed, run_speed + 20);
    EXPECT_EQ(the<playercombat>().lightdmg, light + 10);
    run(7.5);
    EXPECT_EQ(fighter().rageonoroff, 0);
    EXPECT_EQ(fighter().runspeed, run_speed);
    EXPECT_EQ(the<playercombat>().lightdmg, light);
    EXPECT_FALSE(touch_point("Rage"));
}

// On every shape of screen each control is at least 88 pixels each way, lies on the screen and overlaps no other, in
// each of the situations in which a level shows some of its hidden buttons.
TEST_F(FighterHud, EveryControlIsAThumbWideAndApartOnEachScreen) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        for (const bool climbing : {false, true}) {
            for (const auto& shown : at_the_places) {
                SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << (climbing ? " climbing " : " ")
                                                << testing::PrintToString(shown));
                stage_fighter(screen);
                run(1.2);
                if (climbing) {
                    fighter().CLIMBSTART();
                    for (const char* name : {"ClimbUp", "ClimbDown"}) object(name).activate();
                }
                for (const std::string& name : shown) object(name).activate();
                run_frames(1);

                const float pixels = screen.x / engine.ui().design_size().x;
                const Vec2 whole = engine.ui().design_size();
                const std::vector<ControlInfo> controls = shown_controls();
                EXPECT_GE(controls.size(), climbing ? 5U : 11U);
                for (const ControlInfo& control : controls) {
                    const Vec2 size = control.rect.size() * pixels;
                    EXPECT_GE(std::min(size.x, size.y), 88) << control.name;
                    EXPECT_TRUE(control.rect.min.x >= 0 && control.rect.min.y >= 0 && control.rect.max.x <= whole.x &&
                                control.rect.max.y <= whole.y)
                        << control.name;
                    for (const ControlInfo& other : controls) {
                        EXPECT_TRUE(&control == &other || !control.rect.overlaps(other.rect))
                            << control.name << " and " << other.name;
                    }
                }
            }
        }
    }
}

// The weapon buttons show the melee and the secondary weapon that are carried, the first flag of each order winning.
TEST_F(FighterHud, TheWeaponButtonsShowTheWeaponsCarried) {
    struct Case {
        std::vector<const char*> flags;
        const char* melee;
        const char* secondary;
    };
    const Case cases[] = {
        {{"swordidle", "mwidle"}, "ui/hud/light", "ui/guns/fire_staff"},
        {{"axeidle", "bowidle", "mwidle"}, "ui/hud/heavy", "ui/hud/heavy_bow"},
        {{"knifeidle", "bigidle", "pisidle"}, "ui/hud/knife", "ui/guns/carried_gun"},
        {{"bigidle", "shamidle"}, "ui/hud/club", "ui/guns/carried_gun"},
        {{"Mswordidle3", "dmpidle"}, "ui/hud/magic_sword", "ui/guns/carried_gun"},
    };
    const char* every_flag[] = {"swordidle", "axeidle", "knifeidle", "bigidle", "Mswordidle3", "mwidle",
                                "bowidle",   "pisidle", "shamidle",  "dmpidle", "shotyidle"};
    const auto picture = [this](std::string_view button) {
        return object(button).find_below("Icon")->get<Image>()->sprite->name;
    };
    for (const Case& carried : cases) {
        SCOPED_TRACE(carried.melee);
        for (const char* flag : every_flag) save().set(FlagKey(flag), false);
        for (const char* flag : carried.flags) save().set(FlagKey(flag), true);
        stage_fighter();
        EXPECT_EQ(picture("WEP1"), carried.melee);
        EXPECT_EQ(picture("WEP2"), carried.secondary);
    }
}

}  // namespace
}  // namespace razmgah
