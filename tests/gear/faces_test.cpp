// The fighter's face shop, the tab bar of the customisation screens, and the displays of the stored skin and quest
// figure.

#include "call_by_name.hpp"
#include "gear/custom_tabs.hpp"
#include "gear/face_shop.hpp"
#include "gear/skins.hpp"
#include "platform/animation/animations.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The two texts that a select writes: this one on the chosen row, the other on the remaining rows
// of its part. The shorter text is the beginning of the longer, so labels have to be compared
// whole.
const std::string selected = "انتخاب شده";
const std::string unselected = "انتخاب";

// Gives the stem from which the shop's labels, buy objects, owned markers and select operations
// are named: "HAIR" and "00" make HAIR00, then HAIR00_TXT, HAIR00BUY and HAIR00SLCT.
std::string row_name(const FacePart& part, const FaceRow& row) {
    return std::string(part.upper) + std::string(row.name);
}

// The page is generated from face_parts(), the table that the checks walk too, so a row added
// there gets its objects here by itself. What is chosen, owned and paid lives in the save and
// survives a second open().
class FaceShop : public Stage {
protected:
    // The shop with every label, buy object and owned marker; the labels start blank.
    void open() {
        std::string fields = "error: Error, succes: Done";
        std::string children = "{name: Error, active: false}, {name: Done, active: false}";
        for (const FacePart& part : face_parts()) {
            for (const FaceRow& row : part.rows) {
                const std::string name = row_name(part, row);
                fields += ", " + name + "_TXT: " + name + "_TXT";
                children += ", {name: " + name + "_TXT, Text: {}}";
                // A free row has nothing to buy, so it gets a label only, without a buy object or
                // an owned marker.
                if (row.price == 0) continue;
                fields += ", " + name + "BUY: " + name + "BUY, " + name + "BOUGHT: " + name + "BOUGHT";
                // An item starts as not owned, with its buy object shown and its marker hidden.
                // The shop has to change both before owned_shown is true.
                children += ", {name: " + name + "BUY}, {name: " + name + "BOUGHT, active: false}";
            }
        }
        stage("[{name: Shop, CH_CUSTOM_SET: {" + fields + "}, children: [" + children + "]}]");
    }

    CH_CUSTOM_SET& shop() const { return the<CH_CUSTOM_SET>(); }
    // As the page's button does.
    void press(const std::string& operation) { ASSERT_TRUE(call_by_name(shop(), "CH_CUSTOM_SET", operation)); }

    // The labels of one part that read "selected".
    std::vector<std::string> marked(std::string_view key) const {
        // Collected in a list, so that a part with two marked rows, or none, is told apart from a
        // part with one.
        std::vector<std::string> found;
        for (const FacePart& part : face_parts()) {
            if (part.key != key) continue;
            for (const FaceRow& row : part.rows) {
                if (text_of(row_name(part, row) + "_TXT") == selected) found.push_back(row_name(part, row));
            }
        }
        return found;
    }

    // Usable for priced rows only, as open() makes the two objects for those alone.
    bool owned_shown(const std::string& item) const {
        return object(item + "BOUGHT").active_self() && !object(item + "BUY").active_self();
    }
};

TEST_F(FaceShop, TheOpeningMarksTheRowThatEachStoredValueNames) {
    struct Case {
        std::string_view key;
        int value;
        std::vector<std::string> marked;
    };
    // The stored value is not the number in the row's name. Among the hairs HAIR00 holds 9, so
    // HAIR8 is 8 but HAIR9 is 10 and HAIR10 is 11. The beards begin with RISH00 at 0, which moves
    // every later one up by one: RISH0 is 1 and RISH12 is 13.
    const Case cases[] = {
        {keys::hair_part, 0, {"HAIR0"}},
        {keys::hair_part, 9, {"HAIR00"}},
        {keys::hair_part, 10, {"HAIR9"}},
        {keys::hair_part, 11, {"HAIR10"}},
        {keys::beard_part, 0, {"RISH00"}},
        {keys::beard_part, 1, {"RISH0"}},
        {keys::beard_part, 12, {"RISH11"}},
        {keys::beard_part, 13, {"RISH12"}},
        {keys::eyebrow_part, 12, {"ABRO11"}},
        {keys::ear_part, 2, {"GOSH2"}},
        {keys::nose_part, 5, {"NOSE4"}},
        {keys::eye_part, 11, {"EYE10"}},
        // A value that no row writes marks nothing of its part, and the other parts are marked all the same.
        {keys::beard_part, 14, {}},
        {keys::beard_part, -1, {}},
        {keys::ear_part, 3, {}},
        {keys::hair_part, -2147483647, {}},
    };
    for (const Case& opening : cases) {
        SCOPED_TRACE(std::string(opening.key) + " " + std::to_string(opening.value));
        // Written before the shop opens, because the marks are set from the save when the scene
        // starts.
        save().set(keys::chosen_item(opening.key), opening.value);
        open();
        EXPECT_EQ(marked(opening.key), opening.marked);
        // A fresh part opens on its first row.
        const std::string_view other = opening.key == keys::eye_part ? keys::nose_part : keys::eye_part;
        // Only the number of marks is checked, not the row. The save keeps the values of earlier
        // cases, so when the eyes are tested the nose still holds the 5 of the case before.
        EXPECT_EQ(marked(other).size(), 1U);
    }
    // Labels that are not marked keep the text that the scene gave them.
    EXPECT_EQ(text_of("HAIR1_TXT"), "");
}

TEST_F(FaceShop, ASelectMarksItsPartAloneAndWritesItsValueWithoutTestingOwnership) {
    struct Case {
        std::string operation;
        std::string_view key;
        int value;
    };
    const Case cases[] = {
        {"HAIR8SLCT", keys::hair_part, 8},    {"HAIR00SLCT", keys::hair_part, 9},
        {"HAIR9SLCT", keys::hair_part, 10},   {"RISH0SLCT", keys::beard_part, 1},
        {"RISH12SLCT", keys::beard_part, 13}, {"ABRO11SLCT", keys::eyebrow_part, 12},
        {"GOSH1SLCT", keys::ear_part, 1},     {"NOSE4SLCT", keys::nose_part, 5},
        {"EYE10SLCT", keys::eye_part, 11},
    };
    save().set(keys::coin, 1000);
    for (const Case& select : cases) {
        SCOPED_TRACE(select.operation);
        // The eyes are put back on a known row each time, since the case that selects EYE10 would
        // otherwise leave its value behind.
        save().set(keys::chosen_item(keys::eye_part), 4);  // EYE3
        open();
        const std::string_view other = select.key == keys::eye_part ? keys::hair_part : keys::eye_part;
        // Taken after opening and before the press, so that the later comparison shows whether the
        // select touched another part.
        const std::vector<std::string> other_marked = marked(other);
        press(select.operation);
        press(select.operation);  // again: nothing accumulates
        EXPECT_EQ(save().get(keys::chosen_item(select.key)), select.value);
        // Cuts the four letters of SLCT off the operation, which leaves the name of the row:
        // HAIR00SLCT becomes HAIR00.
        const std::string row = select.operation.substr(0, select.operation.size() - 4);
        EXPECT_EQ(marked(select.key), std::vector<std::string>{row});
        for (const FacePart& part : face_parts()) {
            if (part.key != select.key) continue;
            for (const FaceRow& each : part.rows) {
                if (row_name(part, each) == row) continue;
                // A select writes a text on every label of its part, whereas the opening leaves
                // the unmarked ones as the scene gave them.
                EXPECT_EQ(text_of(row_name(part, each) + "_TXT"), unselected);
            }
        }
        EXPECT_EQ(marked(other), other_marked);
        // Some of these rows have a price, EYE10 for one at 200, and none has been bought.
        // Selecting still works, and it neither takes coins, nor counts as a purchase, nor shows
        // the item as owned.
        EXPECT_EQ(save().get(keys::coin), 1000);
        EXPECT_EQ(save().get(keys::face_parts_bought), 0);
        EXPECT_FALSE(object("EYE10BOUGHT").active_self());
    }
}

TEST_F(FaceShop, APurchaseTakesItsPriceCountsAndShowsTheItemOwned) {
    struct Case {
        std::string item;
        int price;
    };
    // The lower-case name serves both as the buy operation and as the save key of the item; the
    // objects of the page carry it in upper case.
    const Case cases[] = {{"hair10", 200}, {"rish5", 100}, {"rish6", 150}, {"rish10", 150}, {"abro11", 100},
                          {"gosh2", 150},  {"nose1", 100}, {"eye9", 100},  {"eye10", 200}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.item);
        std::string upper = item.item;
        for (char& letter : upper) letter = char(std::toupper(letter));
        // The save is shared by all the rounds, so the count has to start again for each item.
        save().set(keys::face_parts_bought, 0);
        // One coin short, 199 for hair10, must be refused without any change to the save; the
        // exact price further down must be enough and leave 0.
        save().set(keys::coin, item.price - 1);
        open();
        // The shop judges by a copy of the balance that it takes each frame, so a frame has to
        // pass between writing the coins and pressing.
        run_frames(1);
        press(item.item);
        EXPECT_EQ(save().get(keys::coin), item.price - 1);
        EXPECT_EQ(save().get(keys::face_parts_bought), 0);
        EXPECT_TRUE(object("Error").active_self());
        EXPECT_FALSE(owned_shown(upper));

        save().set(keys::coin, item.price);
        // The coins were changed again, and without this frame the shop would still see the
        // balance that was one short.
        run_frames(1);
        press(item.item);
        EXPECT_EQ(save().get(keys::coin), 0);
        EXPECT_EQ(save().get(keys::face_parts_bought), 1);
        EXPECT_EQ(save().get(TextKey(item.item)), keys::owned);
        EXPECT_TRUE(owned_shown(upper));
        EXPECT_TRUE(object("Done").active_self());
        EXPECT_TRUE(object("Error").active_self());  // a success leaves the refusal's panel as it was
        // A purchase chooses nothing.
        for (const FacePart& part : face_parts()) EXPECT_EQ(save().get(keys::chosen_item(part.key)), 0);
    }
}

TEST_F(FaceShop, TwoPurchasesInOneFrameNeverOverdrawAndBuyingAgainChargesAgain) {
    // Enough for one item at 200 but not for two. The first purchase leaves 50, and the second is
    // refused by the real balance, although the copy would have allowed it.
    save().set(keys::coin, 250);
    open();
    run_frames(1);
    press("hair1");
    press("hair2");  // the copy of the balance is still last frame's 250
    EXPECT_EQ(save().get(keys::coin), 50);
    EXPECT_EQ(save().get(keys::face_parts_bought), 1);
    EXPECT_TRUE(owned_shown("HAIR1"));
    EXPECT_FALSE(owned_shown("HAIR2"));

    // With 200 in the save and a fresh copy, pressing an item that is already owned is an ordinary
    // purchase: the price is taken once more and the count goes from 1 to 2.
    save().set(keys::coin, 200);
    run_frames(1);
    press("hair1");
    EXPECT_EQ(save().get(keys::coin), 0);
    EXPECT_EQ(save().get(keys::face_parts_bought), 2);
}

TEST_F(FaceShop, TheDisplayShowsOnlyWhatHoldsTheOwnedMarkAndNeverTakesItBack) {
    save().set(keys::item(keys::eye_part, 3), keys::owned);
    // Any text other than the owned mark counts as not owned, so this item keeps its buy object.
    save().set(keys::item(keys::nose_part, 2), "t");
    open();
    EXPECT_TRUE(owned_shown("EYE3"));
    EXPECT_FALSE(owned_shown("NOSE2"));
    EXPECT_TRUE(object("NOSE2BUY").active_self());
    // The mark is removed while the shop is open. A refresh turns items to owned but does not turn
    // them back, so EYE3 stays as it was shown.
    save().set(keys::item(keys::eye_part, 3), "");
    shop().UpdateOnBuy();
    EXPECT_TRUE(owned_shown("EYE3"));
}

// A machine whose triggers show in its state: the guard pose wins over idle when both are set.
class Tabs : public Stage {
protected:
    Tabs() {
        // Added before any scene is staged, so that the rig made by open() can name the machine.
        // Guard and Idle lead nowhere, which keeps the first transition readable afterwards.
        engine.animations().add_file(Node::parse(R"(
skeletons:
  test_preview: {bones: {body: {}}, slots: {}}
skeleton: test_preview
clips:
  test_still: {length: 1, loop: true, poses: {0: {body: 0}}}
machines:
  test_preview_rig:
    triggers: [SHIELD, IDLE]
    states:
      Start: {clip: test_still, go: {SHIELD: Guard, IDLE: Idle}}
      Guard: {clip: test_still}
      Idle: {clip: test_still}
)",
                                                 "test.yaml"));
    }

    // In the order of CH_CUSTOM's own tab numbers, with the three fire arms last. The strings from
    // colours() and panels() follow this order, and open() needs a name here for each number below
    // CH_CUSTOM::count.
    static constexpr const char* tabs[] = {"RISH", "HAIR",       "GOSH", "DAMAGH", "ABRO", "CHESHM",
                                           "CAPE", "MAGICSTONE", "MS",   "DMP",    "PIS",  "SHAM"};
    // The field for DMP breaks the pattern: it is spelt DMPANEL, with one P, where the rule would
    // give DMPPANEL.
    static std::string panel(int tab) {
        return std::string(tabs[tab]) == "DMP" ? "DMPANEL" : std::string(tabs[tab]) + "PANEL";
    }

    void open(const std::string& pl_an, const std::string& gunsmith) {
        std::string fields = "PL_AN: " + pl_an + ", gunsmith: " + gunsmith + ", PLAYER: Rig";
        std::string children = "{name: Rig, Animator: {machine: test_preview_rig}}";
        for (int tab = 0; tab < CH_CUSTOM::count; ++tab) {
            fields += ", " + std::string(tabs[tab]) + "_BTN: B" + tabs[tab] + ", " + panel(tab) + ": P" + tabs[tab];
            children += ", {name: B" + std::string(tabs[tab]) + ", Image: {}}, {name: P" + tabs[tab] + "}";
        }
        stage("[{name: Bar, CH_CUSTOM: {" + fields + "}, children: [" + children + "]}]");
    }

    // Per tab: c chosen, o not chosen, - untouched.
    std::string colours() const {
        std::string seen;
        for (const char* tab : tabs) {
            const Color colour = object("B" + std::string(tab)).get<Image>()->color;
            // A button in neither of the two colours still has the colour it was staged with,
            // which tells a tab that was passed over from one that was set to not chosen.
            seen += colour == Color::bytes(14, 29, 10) ? 'c' : colour == Color::bytes(25, 28, 30) ? 'o' : '-';
        }
        return seen;
    }
    // Per tab: 1 for a panel shown.
    std::string panels() const {
        std::string seen;
        for (const char* tab : tabs) seen += object("P" + std::string(tab)).active_self() ? '1' : '0';
        return seen;
    }

    // After a frame: "Guard" if a pending SHIELD was left alone, "Idle" if the pose was reset.
    std::string pose() {
        // The animator takes a trigger up only when a frame runs, so the state read before this
        // would still be Start.
        run_frames(1);
        return get<Animator>("Rig").state;
    }

    void press(const std::string& operation) { ASSERT_TRUE(call_by_name(the<CH_CUSTOM>(), "CH_CUSTOM", operation)); }
};

TEST_F(Tabs, EachTabShowsItsPanelAloneAndTheFireArmsOnlyWhereTheScreenHasThem) {
    struct Case {
        std::string operation, gunsmith, colours, panels;
    };
    // Beard, hair, ears, nose, eyebrows, eyes, cape, stones, swords; then blunderbuss, pistol, musket. Every panel
    // starts shown, so that those left alone stay so.
    const Case cases[] = {
        {"HAIRBTNSELECT", "f",
         "oco"
         "oooooo---",
         "010"
         "000000111"},
        {"HAIRBTNSELECT", "t",
         "oco"
         "ooooooooo",
         "010"
         "000000000"},
        {"CHESHMBTNSELECT", "t",
         "ooo"
         "ooco"
         "ooooo",
         "000"
         "001000000"},
        {"MAGICALSWORDBTNSELECT", "f",
         "ooo"
         "oooooc---",
         "000"
         "000001111"},
        {"DMPBTNSELECT", "t",
         "ooo"
         "ooooooc"
         "oo",
         "000"
         "000000100"},
        {"SHAMBTNSELECT", "t",
         "ooo"
         "oooooooo"
         "c",
         "000"
         "000000001"},
        {"PISBTNSELECT", "f",
         "ooo"
         "oooooo---",
         "000"
         "000000111"},  // a fire-arm tab where there are none
        {"PANELCHANGETOARMOR", "t",
         "coo"
         "ooooooooo",
         "100"
         "000000000"},
        {"PANELCHANGETOCAPE", "f",
         "ooo"
         "oooco"
         "o---",
         "000"
         "000100111"},
    };
    for (const Case& press_tab : cases) {
        SCOPED_TRACE(press_tab.operation + " " + press_tab.gunsmith);
        open("T", press_tab.gunsmith);
        // A panel that was hidden from the outset could not show whether the press hid it or left
        // it alone.
        for (const char* tab : tabs) object("P" + std::string(tab)).activate();
        press(press_tab.operation);
        // The pieces of each expected text join into one string of twelve, one letter per tab, and
        // where they are split means nothing. With gunsmith "f" the last three stay untouched:
        // even PISBTNSELECT then chooses no tab, hides the first nine panels and leaves 111 at the
        // end.
        EXPECT_EQ(colours(), press_tab.colours);
        EXPECT_EQ(panels(), press_tab.panels);
        // Guards against a tab that works as a toggle and would close its own panel on the second
        // press.
        press(press_tab.operation);  // the chosen tab again changes nothing
        EXPECT_EQ(colours(), press_tab.colours);
        EXPECT_EQ(panels(), press_tab.panels);
    }
}

TEST_F(Tabs, OnlyTheFaceTabsAndTheGearPagesResetThePoseAndOnlyUnderACapitalT) {
    struct Case {
        std::string operation, pl_an, pose;
    };
    // CAPEBTNSELECT leaves the pose alone where PANELCHANGETOCAPE resets it. The tabs that reset
    // do so for "T" but not for "t", while vaznan resets whatever the letter is.
    const Case cases[] = {
        {"HAIRBTNSELECT", "T", "Idle"},      {"DAMAGHBTNSELECT", "T", "Idle"}, {"PANELCHANGETOCAPE", "T", "Idle"},
        {"PANELCHANGETOARMOR", "T", "Idle"}, {"CAPEBTNSELECT", "T", "Guard"},  {"DMPBTNSELECT", "T", "Guard"},
        {"HAIRBTNSELECT", "t", "Guard"},     {"vaznan", "t", "Idle"},          {"vaznan", "F", "Idle"},
    };
    for (const Case& press_tab : cases) {
        SCOPED_TRACE(press_tab.operation + " " + press_tab.pl_an);
        open(press_tab.pl_an, "t");
        // Under "T" the start has already asked for IDLE, and no frame has run since, so both
        // triggers now wait. Guard wins in that state, and Idle can come only if the press took
        // the pending SHIELD away.
        get<Animator>("Rig").set_trigger("SHIELD");
        press(press_tab.operation);
        EXPECT_EQ(pose(), press_tab.pose);
    }
    // The start resets it too, under "T" alone; no tab is chosen then.
    open("T", "t");
    // The start gives no button either colour, so all twelve still look as they were staged.
    EXPECT_EQ(colours(), "------------");
    EXPECT_EQ(pose(), "Idle");
}

class Skins : public Stage {
protected:
    // This order is not that of the stored numbers: 0 stands for skinf1 and 14 for skinf2. It only
    // fixes the order in which shown() lists the figures.
    static constexpr const char* figures[] = {"skin1",  "skin2",  "skin3",  "skin4",  "skin5",  "skin6",  "skin7",
                                              "skin8",  "skin9",  "skin10", "skin11", "skin12", "skin13", "skinb1",
                                              "skinb2", "skinf1", "skinf2", "skinf3", "skinf4", "skinf5", "skin14",
                                              "skin15", "skin16", "skin17", "skin18", "skin19", "skinb3", "skinb4",
                                              "skinb5", "skinb6", "skinr1", "skinr2", "skinr3", "skin20", "skin21"};

    // Every figure starts shown, so a stored number that names none can be seen to have hidden
    // nothing. The picture starts with a sprite that is not among the two in its list, so that a
    // change can be told from no change.
    void open_skins() {
        std::string fields, children;
        for (const char* figure : figures) {
            fields += std::string(fields.empty() ? "" : ", ") + figure + ": F" + figure;
            children += std::string(children.empty() ? "" : ", ") + "{name: F" + figure + "}";
        }
        stage("[{name: Skins, skinshow: {" + fields + "}, children: [" + children +
              "]}, {name: Picture, Image: {sprite: menu/portal/view}, skinpicshow: {userProfile: ., skin: "
              "[menu/portal/arch, menu/portal/plinth]}}]");
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> found;
        for (const char* figure : figures) {
            if (object("F" + std::string(figure)).active_self()) found.push_back(figure);
        }
        return found;
    }
};

TEST_F(Skins, TheStoredSkinShowsItsOneFigureAndAnUnknownOneChangesNothing) {
    struct Case {
        int skin;
        std::string figure;  // none: all 35 stay shown
    };
    // The numbers run in blocks, and the rows test mostly their ends: 1 to 13 end with skin13, 14
    // to 17 with skinf5, 20 to 25 with skin19, 26 to 29 with skinb6. The last valid number is 34;
    // 35, -1 and a very large one must be left without effect.
    const Case cases[] = {{0, "skinf1"},  {1, "skin1"},   {13, "skin13"}, {14, "skinf2"}, {17, "skinf5"},
                          {18, "skinb1"}, {19, "skinb2"}, {20, "skin14"}, {25, "skin19"}, {26, "skinb3"},
                          {29, "skinb6"}, {30, "skinr1"}, {32, "skinr3"}, {33, "skin20"}, {34, "skin21"},
                          {35, ""},       {-1, ""},       {1 << 30, ""}};
    for (const Case& skin : cases) {
        SCOPED_TRACE(skin.skin);
        save().set(keys::skin, skin.skin);
        open_skins();
        if (skin.figure.empty()) {
            EXPECT_EQ(shown().size(), std::size(figures));
        } else {
            EXPECT_EQ(shown(), std::vector<std::string>{skin.figure});
        }
    }
}

TEST_F(Skins, TheProfilePictureIsTheStoredSkinsWhileTheListHasOne) {
    struct Case {
        int skin;
        bool changed;
    };
    for (const Case& skin : {Case{0, true}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(skin.skin);
        save().set(keys::skin, skin.skin);
        open_skins();
        const Sprite now = get<Image>("Picture").sprite;
        // The list has two pictures, so only 0 and 1 are valid places in it. For 2 and -1 the
        // image must hold neither of them, which means it kept the sprite of the scene.
        EXPECT_EQ(now == get<skinpicshow>("Picture").skin[0] || now == get<skinpicshow>("Picture").skin[1],
                  skin.changed);
        if (skin.changed) {
            // The check above would accept either picture of the list, so this one pins down that
            // it is the one at the stored place.
            EXPECT_EQ(now, get<skinpicshow>("Picture").skin[std::size_t(skin.skin)]);
        }
        EXPECT_EQ(get<skinpicshow>("Picture").a, skin.skin);
    }
}

TEST_F(Skins, TheQuestFigureShowsAtStartAndItsButtonsChooseTheNextOne) {
    const std::string scene =
        "[{name: Quest, questmanskinshow: {skin1: A, skin2: B, skin3: C}, children: [{name: A}, "
        "{name: B}, {name: C}]}]";
    struct Case {
        int figure;
        std::string shown;
    };
    for (const Case& figure : {Case{0, "A"}, Case{1, "B"}, Case{2, "C"}, Case{3, "ABC"}, Case{-1, "ABC"}}) {
        SCOPED_TRACE(figure.figure);
        // The figure is chosen once, when the scene starts, so the number has to be in the save
        // before staging. With 3 or -1 all three figures stay as the scene had them.
        save().set(keys::quest_giver_skin, figure.figure);
        stage(scene);
        std::string seen;
        for (const char* name : {"A", "B", "C"}) seen += object(name).active_self() ? name : "";
        EXPECT_EQ(seen, figure.shown);
    }
    // The last round left -1 in the save, so all three figures are shown again here before the
    // button is pressed.
    stage(scene);
    ASSERT_TRUE(call_by_name(the<questmanskinshow>(), "questmanskinshow", "skinset3"));
    // The buttons count from one and the save from zero, so skinset3 stores 2.
    EXPECT_EQ(save().get(keys::quest_giver_skin), 2);
    EXPECT_TRUE(object("A").active_self());  // until the scene starts again
    // The two ways to find nothing: a type that the registry does not know, and a known type of
    // which the scene holds no component. Both give false and run nothing.
    EXPECT_FALSE(call_by_name(the<questmanskinshow>(), "no_such_type", "skinset3"));
    EXPECT_FALSE(call_by_name(the<questmanskinshow>(), "CH_CUSTOM", "vaznan"));  // none in this scene
}

TEST_F(Skins, TheQuestFigureIsMadeTurnedAtItsPlaceAndDressesThePlayer) {
    // Empty templates are enough, as only the name, the place and the scale of the figure made are
    // looked at.
    add_templates("test_figure_a: {}\ntest_figure_b: {}");
    struct Case {
        int figure, rot;
        std::string machine;
        float scale_x;  // of the figure made; 0: none made
        bool dressed;   // the player was given its size, and its machine or none
    };
    // The width of the figure follows the cosine of the turn: 1 at 0 degrees, almost nothing at
    // 90, and -1, a mirror image, at 180. Numbers beyond either end of the list of two make no
    // figure and leave the player untouched.
    const Case cases[] = {
        {1, 0, "test_nothing_of_that_name", 1, true},
        {0, 90, "test_nothing_of_that_name", 0.0001F, true},
        {1, 180, "test_nothing_of_that_name", -1, true},
        {2, 0, "test_nothing_of_that_name", 0, false},  // beyond the list: nothing more happens
        {-1, 0, "test_nothing_of_that_name", 0, false},
    };
    for (const Case& figure : cases) {
        SCOPED_TRACE(figure.figure);
        save().set(keys::quest_giver_skin, figure.figure);
        stage(
            "[{name: Player, tag: Player, Animator: {}}, {name: Stand, at: [3, 4]}, {name: Quest, "
            "questmanplshow: {parent: Stand, skin: [test_figure_a, test_figure_b], b: 1, c: 1, rot: " +
            std::to_string(figure.rot) + ", animatename: " + figure.machine + "}}]");
        const auto& shower = the<questmanplshow>();
        EXPECT_EQ(shower.a, figure.figure);
        // Also keeps the checks below from reading through an empty `made`.
        if (figure.scale_x == 0) {
            EXPECT_FALSE(shower.made);
        } else {
            ASSERT_TRUE(shower.made);
            EXPECT_EQ(shower.made->name(), figure.figure == 0 ? "test_figure_a" : "test_figure_b");
            EXPECT_NEAR(shower.made->scale.x, figure.scale_x, 1e-3);
            // The figure appears where the parent, Stand, was placed.
            EXPECT_EQ(shower.made->world_position(), (Vec2{3, 4}));
        }
        EXPECT_EQ(object("Player").scale == (Vec2{2, 2}), figure.dressed);
        // No machine has the name given in these cases, so a player who was dressed ends up with
        // his animator off, and one who was not keeps it on.
        EXPECT_EQ(!get<Animator>("Player").enabled(), figure.dressed);
    }
}

}  // namespace
}  // namespace razmgah
