// The fighter's look: what the look applier puts on a rig's slots for each value of the look record, and that the
// shipped lists are long enough for every index that the shops write.

#include "gear/look_applier.hpp"
#include "platform/animation/cloth_strip.hpp"
#include "platform/drawing/art.hpp"
#include "platform/drawing/batch.hpp"
#include "platform/scene/scene_object.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Looks : public Stage {
protected:
    // A fresh preview of the fighter, on the person skeleton.
    // The switches are set as the scene sets them, before the first pass.
    custom_head& preview(const std::string& switches = "") {
        std::string kind = "look_preview";
        if (!switches.empty()) {
            kind = "switched_preview_" + std::to_string(++switched);
            add_templates(kind + ": {use: look_preview, custom_head: {" + switches + "}}");
        }
        SceneObject& made = spawn(kind);
        rig = made.find_below("Figure")->get<Rig>();
        return *made.get<custom_head>();
    }
    Rig::Slot& slot(std::string_view name) const { return *rig->slot(name); }
    Sprite picture(std::string_view name) const { return engine.art().find(name); }
    bool shown(std::string_view name) const { return slot(name).shown; }
    ClothStrip& cape() const { return *rig->object().parent()->find_below("Cape")->get<ClothStrip>(); }

    Rig* rig = nullptr;
    int switched = 0;
};

TEST_F(Looks, ABareSaveShowsTheFirstOfEveryListAndNoCape) {
    custom_head& head = preview();
    head.ONSTRT();
    EXPECT_EQ(slot("weapon").sprite, picture("heroes/fighter/weapons/sword"));
    EXPECT_EQ(slot("shield").material, head.shieldmaterial[0]);
    EXPECT_EQ(slot("back_arm").sprite, picture("arms/back/staff_0"));
    EXPECT_TRUE(shown("back_arm"));
    EXPECT_FALSE(shown("back_bow_b"));
    EXPECT_FALSE(cape().object().active());
    EXPECT_EQ(cape().material, Material{});
    EXPECT_TRUE(picture("heroes/fighter/armour/torso_0"));
    EXPECT_EQ(slot("torso").sprite, picture("heroes/fighter/armour/torso_0"));
    EXPECT_EQ(slot("head").tint, Color{});
    EXPECT_EQ(head.read, (std::array<int, look_number_count>{}));
}

// Every picture the look names is drawn and every place it dresses is a slot of the skeleton, so no item is quietly
// left as the skin drew it. Only the lower leg turned to the front has no pictures.
TEST_F(Looks, EveryNamedPictureIsDrawnAndEveryPlaceIsASlot) {
    custom_head& head = preview();
    std::vector<std::string> missing;
    const auto check = [&](const std::string& place, const std::vector<std::string>& pictures) {
        if (!rig->slot(place)) missing.push_back("slot " + place);
        if (place.starts_with("front_")) return;
        for (const std::string& name : pictures) {
            if (name != "none" && !picture(name)) missing.push_back(name);
        }
    };
    check(head.HAIRS_place, head.hairmaterial);
    check(head.HAIRB_place, {});
    check(head.FACIALHAIR_place, head.rishmaterial);
    check(head.EYEBROW_place, head.abromaterial);
    check(head.EAR_place, head.goshmaterial);
    check(head.NOSE_place, head.nosematerial);
    check(head.EYEF_place, head.eyeFmaterial);
    check(head.EYEB_place, head.eyeBmaterial);
    check(head.Helmet_place, head.helmetSprite);
    check(head.ShieldB_place, head.shieldBsprite);
    check(head.ShieldF_place, head.shieldFsprite);
    check(head.WEAPONPLACE2, head.WEAPONSPRITE);
    for (const LookGear* gear : {&head.boots, &head.pants, &head.gloves, &head.armor}) {
        for (std::size_t i = 0; i < gear->places.size(); ++i) check(gear->places[i], gear->pictures[i]);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(Looks, EachMeleeWeaponDrawsItsBladesAndOnlyShieldBearersTheShield) {
    struct Case {
        int weapon;
        const char* blade;  // null: the blade is left as it was
        bool twin, shield;
    };
    const Case cases[] = {
        {0, "sword", false, true},        {4, "axe", false, true},     {7, "knife", true, false},
        {16, "knife", true, false},       {12, "club", false, false},  {17, "sword", false, true},
        {18, "magic_sword", false, true}, {21, "spear", false, false}, {22, nullptr, false, false},
        {-1, nullptr, false, false},
    };
    for (const Case& weapon : cases) {
        SCOPED_TRACE(weapon.weapon);
        save().set(keys::melee_weapon, weapon.weapon);
        save().set(keys::melee_weapon_colour, 5);
        save().set(keys::gear_colour(keys::shield_slot), 3);
        custom_head& head = preview();
        head.ONSTRT();
        const Sprite blade = weapon.blade ? picture(std::string("heroes/fighter/weapons/") + weapon.blade) : Sprite{};
        EXPECT_EQ(slot("weapon").sprite, blade);
        // A weapon without its picture keeps its old colour too.
        EXPECT_EQ(slot("weapon").material, weapon.blade ? head.weaponmaterial[5] : Material{});
        EXPECT_EQ(slot("second_blade").sprite, weapon.twin ? blade : Sprite{});
        EXPECT_EQ(slot("shield").material, weapon.shield ? head.shieldmaterial[3] : Material{});
    }
}

TEST_F(Looks, EachSecondaryWeaponShowsOnlyItsPlacesOnTheBack) {
    struct Case {
        int weapon2;
        std::vector<std::string> shown;  // of back_arm, back_bow_b, back_bow_t
        const char* arm;                 // the picture on back_arm
    };
    const Case cases[] = {
        {3, {"back_arm"}, "staff_3"},     {5, {"back_bow_b", "back_bow_t"}, "staff_0"},
        {9, {"back_arm"}, "blunderbuss"}, {10, {"back_arm"}, "pistol"},
        {12, {"back_arm"}, "staff_0"},  // nothing on the back changes
        {-3, {"back_arm"}, "staff_0"},
    };
    for (const Case& back : cases) {
        SCOPED_TRACE(back.weapon2);
        custom_head& head = preview();
        head.ONSTRT();
        save().set(keys::secondary_weapon, back.weapon2);
        save().set(keys::secondary_weapon_colour, 2);
        head.ONSTRT();
        std::vector<std::string> showing;
        for (const char* name : {"back_arm", "back_bow_b", "back_bow_t"}) {
            if (shown(name)) showing.emplace_back(name);
        }
        EXPECT_EQ(showing, back.shown);
        EXPECT_EQ(slot("back_arm").sprite, picture(std::string("arms/back/") + back.arm));
        save().set(keys::secondary_weapon, 0);
    }
    // A bow's halves cross over: its lower picture hangs on the upper place.
    custom_head& head = preview();
    save().set(keys::secondary_weapon, 6);
    head.ONSTRT();
    EXPECT_EQ(slot("back_bow_b").sprite, picture("arms/back/bow_b_6"));
    EXPECT_EQ(slot("back_bow_t").sprite, picture("arms/back/bow_t_6"));
    EXPECT_EQ(slot("back_bow_b").material, head.weapon2material[2]);
}

// An index outside its list, too large or negative, leaves its whole item as it was, picture and colour, so that
// no picture is worn in the colour of another; the rest of the pass goes on.
TEST_F(Looks, ABadIndexSkipsItsWholeItemAndOnlyThatItem) {
    struct Case {
        const char* what;
        std::vector<std::pair<IntKey, int>> keys;
        const char* slot;  // the item's place, which keeps its picture and its colour
    };
    const Case cases[] = {
        {"armour past its pictures",
         {{keys::chosen_item(keys::armor_slot), 99}, {keys::gear_colour(keys::armor_slot), 2}},
         "torso"},
        {"armour past its colours",
         {{keys::chosen_item(keys::armor_slot), 3}, {keys::gear_colour(keys::armor_slot), 400}},
         "torso"},
        {"boots below their colours",
         {{keys::chosen_item(keys::boot_slot), 2}, {keys::gear_colour(keys::boot_slot), -5}},
         "near_foot"},
        {"helmet past its pictures",
         {{keys::chosen_item(keys::helmet_slot), 99}, {keys::gear_colour(keys::helmet_slot), 2}},
         "helmet"},
        {"melee weapon below its pictures", {{keys::melee_weapon, -1}, {keys::melee_weapon_colour, 5}}, "weapon"},
        {"melee weapon past its colours", {{keys::melee_weapon, 4}, {keys::melee_weapon_colour, 400}}, "weapon"},
        {"shield past its pictures",
         {{keys::chosen_item(keys::shield_slot), 9}, {keys::gear_colour(keys::shield_slot), 3}},
         "shield"},
        {"back weapon past its colours",
         {{keys::secondary_weapon, 10}, {keys::secondary_weapon_colour, 400}},
         "back_arm"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        custom_head& head = preview();
        head.ONSTRT();
        const Rig::Slot before = slot(bad.slot);
        for (const auto& [key, value] : bad.keys) save().set(key, value);
        save().set(keys::gear_colour(keys::pants_slot), 3);
        save().set(keys::gear_colour(keys::cape_slot), 4);
        head.ONSTRT();
        EXPECT_EQ(slot(bad.slot).sprite, before.sprite);
        EXPECT_EQ(slot(bad.slot).material, before.material);
        EXPECT_EQ(slot(bad.slot).shown, before.shown);
        EXPECT_EQ(slot("far_thigh").material, head.pants.materials[3]);
        EXPECT_TRUE(cape().object().active());
        EXPECT_EQ(cape().material, head.CAPEMATERIAL[4]);
        for (const auto& [key, value] : bad.keys) save().set(key, 0);
    }
    // The item's good half alone would have changed its place: the table tests something.
    custom_head& head = preview();
    save().set(keys::gear_colour(keys::armor_slot), 2);
    save().set(keys::melee_weapon, 4);
    head.ONSTRT();
    EXPECT_EQ(slot("torso").material, head.armor.materials[2]);
    EXPECT_EQ(slot("weapon").sprite, picture("heroes/fighter/weapons/axe"));
    EXPECT_EQ(head.read[std::size_t(LookNumber::weapon)], 4);
}

// "none" empties a place; a picture that the art does not hold leaves it as it was.
TEST_F(Looks, ABlankPictureEmptiesItsPlaceAndAMissingOneIsSkipped) {
    custom_head& head = preview();
    head.Helmet_place = "head";
    head.hairmaterial[2] = "heroes/fighter/weapons/axe";
    head.ONSTRT();
    EXPECT_FALSE(slot("head").sprite);
    head.Helmet_place = "";
    save().set(keys::chosen_item(keys::hair_part), 2);
    head.ONSTRT();
    EXPECT_EQ(slot("hair").sprite, picture("heroes/fighter/weapons/axe"));
    head.hairmaterial[3] = "heroes/fighter/face/no_such_hair";
    save().set(keys::chosen_item(keys::hair_part), 3);
    head.ONSTRT();
    EXPECT_EQ(slot("hair").sprite, picture("heroes/fighter/weapons/axe"));
}

// The face's places keep the tints their figure starts with until a colour is chosen: one of the ten names, compared
// exactly, replaces it, and any other text leaves what the place has, the starting tint or an earlier pass's.
TEST_F(Looks, OnlyTheTenNamedColoursReplaceTheStartingTint) {
    custom_head& head = preview();
    const Color hair_start = rig->tints.find("hair")->second, eye_start = rig->tints.find("eye_front")->second;
    ASSERT_NE(hair_start, Color{});
    struct Case {
        std::string hair, eye;
        Color hair_tint, front_eye_tint;
    };
    const Case cases[] = {
        {"", "", hair_start, eye_start},
        {"Red", "gold", hair_start, eye_start},
        {"red", "green", Color::bytes(106, 0, 6), Color::bytes(60, 142, 78)},
        {"peach", "Green", Color::bytes(230, 150, 125), Color::bytes(60, 142, 78)},
        {"", "black", Color::bytes(230, 150, 125), Color::bytes(19, 19, 19)},
    };
    for (const Case& colours : cases) {
        SCOPED_TRACE(colours.hair + "/" + colours.eye);
        save().set(keys::face_colour(keys::hair_part), colours.hair);
        save().set(keys::face_colour(keys::eye_part), colours.eye);
        head.ONSTRT();
        EXPECT_EQ(slot("hair").tint, colours.hair_tint);
        EXPECT_EQ(slot("eye_front").tint, colours.front_eye_tint);
        EXPECT_EQ(slot("eye_back").tint, Color{});
    }
    // A fresh figure starts again from its own tints, whatever the save holds that is not a colour.
    save().set(keys::face_colour(keys::hair_part), "gold");
    preview();
    EXPECT_EQ(slot("hair").tint, hair_start);
    EXPECT_EQ(slot("beard").tint, rig->tints.find("beard")->second);
}

TEST_F(Looks, HairAboveElevenLeavesBothHairPlacesButNotTheTint) {
    save().set(keys::chosen_item(keys::hair_part), 12);
    save().set(keys::face_colour(keys::hair_part), "white");
    custom_head& head = preview();
    EXPECT_TRUE(shown("hair_back"));
    EXPECT_EQ(slot("hair").tint, Color::bytes(224, 224, 224));
    save().set(keys::chosen_item(keys::hair_part), 11);
    head.ONSTRT();
    EXPECT_FALSE(shown("hair_back"));
    EXPECT_TRUE(shown("hair"));
}

TEST_F(Looks, TheSwitchesKeepTheGearOrTheWeaponsAsTheyAre) {
    save().set(keys::gear_colour(keys::armor_slot), 2);
    save().set(keys::gear_colour(keys::cape_slot), 4);
    save().set(keys::melee_weapon, 4);
    preview("onlyhead: t");
    EXPECT_EQ(slot("torso").material, Material{});
    EXPECT_FALSE(slot("weapon").sprite);
    EXPECT_FALSE(cape().object().active());  // as the scene made it

    custom_head& unarmed = preview("noweapon: t");
    unarmed.ShieldBroken();
    EXPECT_EQ(slot("torso").material, unarmed.armor.materials[2]);
    EXPECT_FALSE(slot("weapon").sprite);
    EXPECT_EQ(slot("shield").tint.a, 1);
    EXPECT_TRUE(cape().object().active());
    save().set(keys::gear_colour(keys::cape_slot), 0);
    unarmed.ONSTRT();
    EXPECT_FALSE(cape().object().active());
    EXPECT_EQ(cape().material, unarmed.CAPEMATERIAL[0]);
}

// The cape put away is not drawn, and is drawn again as it was when it is shown.
TEST_F(Looks, AHiddenPlaceKeepsItsPictureButIsNotDrawn) {
    preview();
    slot("cape_mid").sprite = picture("heroes/fighter/weapons/axe");
    const auto drawn = [&] {
        Batch batch;
        batch.look_through(Affine::from({100, 100}, 0, {1, -1}), {200, 200});
        rig->draw(batch, {});
        std::size_t vertices = 0;
        for (const DrawCall& call : batch.finish()) vertices += call.vertices.size();
        return vertices;
    };
    slot("cape_mid").shown = true;
    const std::size_t with_cape = drawn();
    slot("cape_mid").shown = false;
    EXPECT_LT(drawn(), with_cape);
    EXPECT_EQ(slot("cape_mid").sprite, picture("heroes/fighter/weapons/axe"));
}

// A broken shield stays see-through while later passes change its look.
TEST_F(Looks, ABrokenShieldStaysSeeThrough) {
    custom_head& head = preview();
    head.ONSTRT();
    head.ShieldBroken();
    save().set(keys::melee_weapon, 2);
    save().set(keys::gear_colour(keys::shield_slot), 7);
    head.ONSTRT();
    EXPECT_EQ(slot("shield").tint.a, 0);
    EXPECT_EQ(slot("shield").material, head.shieldmaterial[7]);
}

// A figure that always wears one look, as the skins do: the save's look, cape included, changes nothing on it.
TEST_F(Looks, ALookSetInTheSceneIsWornWhateverTheSaveHolds) {
    save().set(keys::chosen_item(keys::hair_part), 5);
    save().set(keys::face_colour(keys::hair_part), "red");
    save().set(keys::gear_colour(keys::armor_slot), 7);
    save().set(keys::gear_colour(keys::cape_slot), 4);
    custom_head& head = preview("look: {hair: 2, hair_cl: white, armor: 3, armor_cl: 2}");
    save().set(keys::chosen_item(keys::armor_slot), 9);
    head.ONSTRT();
    EXPECT_EQ(slot("hair").sprite, picture("heroes/fighter/face/hair_2"));
    EXPECT_EQ(slot("hair").tint, Color::bytes(224, 224, 224));
    EXPECT_EQ(slot("torso").sprite, picture("heroes/fighter/armour/torso_3"));
    EXPECT_EQ(slot("torso").material, head.armor.materials[2]);
    EXPECT_EQ(slot("beard").sprite, picture("heroes/fighter/face/beard_0"));
    EXPECT_FALSE(cape().object().active());

    preview("look: {cape_cl: 8}");
    EXPECT_TRUE(cape().object().active());
    EXPECT_THROW(preview("look: {hat: 1}"), ContentError);
}

// The fighter in its scenes wears its look whole: gear, cape and weapons.
TEST_F(Looks, TheFighterWearsItsLook) {
    save().set(keys::gear_colour(keys::armor_slot), 7);
    save().set(keys::gear_colour(keys::cape_slot), 8);
    save().set(keys::secondary_weapon, 10);
    SceneObject& fighter = spawn("fighter");
    rig = fighter.find_below("Figure")->get<Rig>();
    EXPECT_EQ(slot("torso").material, fighter.get<custom_head>()->armor.materials[7]);
    EXPECT_TRUE(cape().object().active());
    EXPECT_EQ(cape().material, fighter.get<custom_head>()->CAPEMATERIAL[8]);
    EXPECT_EQ(slot("back_arm").sprite, picture("arms/back/pistol"));
}

// Every index that a shop, a preset or a colour button writes has its entry.
TEST_F(Looks, TheShippedListsHoldEveryIndexTheShopsWrite) {
    const custom_head& head = preview();
    struct Least {
        const char* list;
        std::size_t length, least;
    };
    std::vector<Least> lists = {
        {"hair", head.hairmaterial.size(), 12},
        {"beard", head.rishmaterial.size(), 14},
        {"brows", head.abromaterial.size(), 13},
        {"ears", head.goshmaterial.size(), 3},
        {"nose", head.nosematerial.size(), 6},
        {"front eyes", head.eyeFmaterial.size(), 12},
        {"back eyes", head.eyeBmaterial.size(), 12},
        {"helmets", head.helmetSprite.size(), 16},
        {"helmet colours", head.helmetmaterial.size(), 43},
        {"back shields", head.shieldBsprite.size(), 5},
        {"front shields", head.shieldFsprite.size(), 5},
        {"shield colours", head.shieldmaterial.size(), 33},
        {"boot colours", head.boots.materials.size(), 37},
        {"trouser colours", head.pants.materials.size(), 48},
        {"glove colours", head.gloves.materials.size(), 45},
        {"armour colours", head.armor.materials.size(), 41},
        {"cape colours", head.CAPEMATERIAL.size(), 13},
        {"blades", head.WEAPONSPRITE.size(), 22},
        {"blade colours", head.weaponmaterial.size(), 72},
        {"bow halves", head.BOWT_BACK.size(), 8},
        {"back pictures", head.MAGICWOODAndBowbAndShoty_BACK.size(), 12},
        {"back colours", head.weapon2material.size(), 41},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        lists.push_back({"boots", head.boots.pictures[i].size(), 14});
        lists.push_back({"trousers", head.pants.pictures[i].size(), 16});
        lists.push_back({"gloves", head.gloves.pictures[i].size(), 15});
        lists.push_back({"armour", head.armor.pictures[i].size(), 14});
    }
    for (const Least& list : lists) EXPECT_GE(list.length, list.least) << list.list;
}

}  // namespace
}  // namespace razmgah
