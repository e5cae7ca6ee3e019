// The gear shop's selects: what each row writes, how it marks its slot's labels and colour covers, and how it reaches
// the preview rig and the weight panel.

#include <algorithm>
#include <map>

#include "call_by_name.hpp"
#include "gear/gear_selection.hpp"
#include "gear/gear_shop.hpp"
#include "shell/keys/gear.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

constexpr std::string_view selected = "انتخاب شده";
constexpr std::string_view unselected = "انتخاب";

const GearSlot& slot_named(std::string_view name) {
    const auto slots = gear_slots();
    return *std::ranges::find(slots, name, &GearSlot::slot);
}

// A page with every row's label and colour cover, the covers shown at first, as the scene lays them.
class GearPage : public Stage {
protected:
    void SetUp() override {
        std::string objects, wiring;
        for (const GearRowPlace& place : gear_row_places()) {
            objects += "{name: " + place.label_field + ", Text: {}}, ";
            wiring += place.label_field + ": " + place.label_field + ", ";
            if (place.row->empty) continue;
            objects += "{name: " + place.cover_field + "}, ";
            wiring += place.cover_field + ": " + place.cover_field + ", ";
        }
        stage("[" + objects + "{name: Shop, CH_CUSTOM_ARMOR_SET: {" + wiring + "}}]");
        before = rows_as_shown();
    }

    // Each row's label text and whether its cover is shown; the shop's scene start has marked the saved rows.
    std::vector<std::pair<std::string, bool>> rows_as_shown() const {
        std::vector<std::pair<std::string, bool>> shown;
        for (const GearRowPlace& place : gear_row_places()) {
            shown.emplace_back(text_of(place.label_field),
                               !place.row->empty && object(place.cover_field).active_self());
        }
        return shown;
    }
    std::vector<std::pair<std::string, bool>> before;

    // As the row's button does: by the operation's name.
    void press(std::string_view row) {
        const std::string name = std::string(row) + "SLCT";
        ASSERT_TRUE(call_by_name(the<CH_CUSTOM_ARMOR_SET>(), "CH_CUSTOM_ARMOR_SET", name)) << name;
    }

    // The rows of a slot whose label reads "selected", and those whose cover is hidden.
    std::vector<std::string> marked(std::string_view slot) const {
        std::vector<std::string> rows;
        for (const GearRowPlace& place : gear_row_places()) {
            if (place.slot->slot == slot && text_of(place.label_field) == selected) rows.emplace_back(place.row->name);
        }
        return rows;
    }
    std::vector<std::string> uncovered(std::string_view slot) const {
        std::vector<std::string> rows;
        for (const GearRowPlace& place : gear_row_places()) {
            if (place.slot->slot != slot || place.row->empty) continue;
            if (!object(place.cover_field).active_self()) rows.emplace_back(place.row->name);
        }
        return rows;
    }
    // The slot's rows are shown as they were before the first select.
    bool untouched(std::string_view slot) const {
        const auto places = gear_row_places();
        const auto now = rows_as_shown();
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i].slot->slot == slot && now[i] != before[i]) return false;
        }
        return true;
    }

    int item(std::string_view slot) const { return save().get(keys::chosen_item(slot)); }
    int colour(std::string_view slot) const { return save().get(keys::gear_colour(slot)); }
    float weight(std::string_view slot) const { return save().get(keys::gear_weight(slot)); }
};

// The page's lists as the scene lays them out: rows, labels and covers, and what the values mean on the rig.
TEST(GearRowsTest, EachSlotHasItsRowsAndItsValuesInListOrder) {
    struct Case {
        std::string_view slot;
        std::size_t rows, covers;
    };
    const Case cases[] = {{"cape", 5, 4},   {"armor", 14, 14},  {"glove", 15, 14}, {"pant", 16, 16},
                          {"boot", 14, 14}, {"shield", 13, 13}, {"helmet", 16, 15}};
    ASSERT_EQ(gear_slots().size(), std::size(cases));
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.slot);
        const GearSlot& slot = slot_named(expected.slot);
        ASSERT_EQ(slot.rows.size(), expected.rows);
        EXPECT_EQ(std::ranges::count(slot.rows, false, &GearRow::empty), expected.covers);
        // A row's colours run up to the next row's first colour, so the first colours rise down the list.
        std::vector<int> colours;
        for (const GearRow& row : slot.rows) {
            if (row.colour) colours.push_back(*row.colour);
        }
        EXPECT_TRUE(std::ranges::adjacent_find(colours, std::greater_equal<>()) == colours.end());
        // The saved item names its row by its place in the list, which the scene start marks by; the cape has none.
        for (std::size_t i = 0; i < slot.rows.size() && expected.slot != "shield"; ++i) {
            EXPECT_EQ(slot.rows[i].item, expected.slot == "cape" ? std::nullopt : std::optional<int>(int(i)))
                << slot.rows[i].name;
        }
    }
    // The shield's item is its type; rows of one type weigh alike, and no row is of type 3.
    const std::map<int, float> type_weights = {{0, 3}, {1, 5}, {2, 7.5F}, {4, 9}};
    for (const GearRow& row : slot_named("shield").rows) {
        ASSERT_TRUE(row.item && type_weights.contains(*row.item)) << row.name;
        EXPECT_EQ(row.weight, type_weights.at(*row.item)) << row.name;
    }
}

TEST_F(GearPage, ARowWritesItsPieceColourAndWeight) {
    struct Case {
        std::string_view row, slot;
        int item, colour;
        float weight;
    };
    // The item follows the list, not the name; a shield row writes its type.
    const Case cases[] = {
        {"ARMOR000", "armor", 0, 0, 2},
        {"ARMOR1", "armor", 3, 11, 4},
        {"ARMORREW1", "armor", 13, 40, 7.5F},
        {"GLOVE000", "glove", 1, 1, 1},
        {"GLOVE1", "glove", 4, 11, 1.5F},
        {"GLOVEREW1", "glove", 14, 44, 2},
        {"PANT000", "pant", 0, 0, 0.5F},
        {"PANT10", "pant", 12, 36, 6},
        {"PANTREW1", "pant", 13, 40, 5},
        {"PANT11", "pant", 14, 43, 2.5F},
        {"PANT12", "pant", 15, 47, 3},
        {"BOOT0000", "boot", 0, 0, 0.5F},
        {"BOOT1", "boot", 4, 9, 2},
        {"BOOTREW1", "boot", 13, 36, 3},
        {"SHIELD00", "shield", 0, 0, 3},
        {"SHIELD9", "shield", 2, 27, 7.5F},
        {"SHIELDREW1", "shield", 2, 30, 7.5F},
        {"SHIELD10", "shield", 4, 32, 9},
        {"HELMET00", "helmet", 1, 0, 1},
        {"HELMET1", "helmet", 3, 5, 1.5F},
        {"HELMETREW3", "helmet", 15, 42, 0.5F},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.row);
        press(row.row);
        EXPECT_EQ(item(row.slot), row.item);
        EXPECT_EQ(colour(row.slot), row.colour);
        EXPECT_EQ(weight(row.slot), row.weight);
    }
    // A cape is its colour alone: no item key is ever written for it.
    struct Cape {
        std::string_view row;
        int colour;
        float weight;
    };
    for (const Cape& cape : {Cape{"CAPE1", 4, 2.5F}, Cape{"CAPE3", 12, 1.5F}, Cape{"CAPEEMPTY", 0, 0}}) {
        press(cape.row);
        EXPECT_EQ(colour("cape"), cape.colour) << cape.row;
        EXPECT_EQ(weight("cape"), cape.weight) << cape.row;
    }
    EXPECT_FALSE(save().has(keys::chosen_item(keys::cape_slot)));
}

TEST_F(GearPage, ARowMarksItselfAndUncoversOnlyItsOwnColours) {
    press("ARMOR1");
    EXPECT_EQ(marked("armor"), std::vector<std::string>{"ARMOR1"});
    EXPECT_EQ(text_of("ARMOR0_TXT"), unselected);
    EXPECT_EQ(uncovered("armor"), std::vector<std::string>{"ARMOR1"});
    for (std::string_view other : {"cape", "glove", "pant", "boot", "shield", "helmet"}) EXPECT_TRUE(untouched(other));

    // Another row of the slot takes the mark and the uncovered colours over; choosing it again changes nothing.
    for (int twice = 0; twice < 2; ++twice) {
        press("ARMOR9");
        EXPECT_EQ(marked("armor"), std::vector<std::string>{"ARMOR9"});
        EXPECT_EQ(uncovered("armor"), std::vector<std::string>{"ARMOR9"});
    }

    // Two shields of one type are told apart by their colour and their mark.
    press("SHIELD00");
    press("SHIELD2");
    EXPECT_EQ(item("shield"), 0);
    EXPECT_EQ(colour("shield"), 7);
    EXPECT_EQ(weight("shield"), 3);
    EXPECT_EQ(marked("shield"), std::vector<std::string>{"SHIELD2"});
    EXPECT_EQ(uncovered("shield"), std::vector<std::string>{"SHIELD2"});
}

TEST_F(GearPage, EmptyRowsMarkTheirOwnLabelAndCoverEveryColour) {
    struct Case {
        std::string_view wearing, empty, label, slot;
        int colour_after;
    };
    // Taking the helmet off keeps its colour; the cape and gloves go back to colour 0.
    const Case cases[] = {
        {"CAPE2", "CAPEEMPTY", "CAPEEMPTY_TXT", "cape", 0},
        {"GLOVE7", "GLOVEEMPTY", "GLOVEEMPTY", "glove", 0},
        {"HELMET8", "HELMETEMPTY", "HELMETEMPTY", "helmet", 28},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.empty);
        press(row.wearing);
        EXPECT_EQ(uncovered(row.slot).size(), 1U);
        press(row.empty);
        EXPECT_EQ(text_of(row.label), selected);
        EXPECT_EQ(marked(row.slot), std::vector<std::string>{std::string(row.empty)});
        EXPECT_TRUE(uncovered(row.slot).empty());
        EXPECT_EQ(item(row.slot), 0);
        EXPECT_EQ(colour(row.slot), row.colour_after);
        EXPECT_EQ(weight(row.slot), 0);
        press(row.wearing);
        EXPECT_EQ(text_of(row.label), unselected);
    }
    EXPECT_EQ(colour("helmet"), 28);
}

TEST_F(GearPage, ChoosingTheWornRowAgainBringsBackItsFirstColour) {
    press("BOOT7");
    save().set(keys::gear_colour(keys::boot_slot), 29);  // a colour button of its run
    press("BOOT7");
    EXPECT_EQ(colour("boot"), 27);
}

TEST_F(GearPage, WithoutRigOrWeightPanelEveryKeyIsStillWritten) {
    // None of the page's neighbours is in this scene: the select does its own part and goes on.
    press("PANT4");
    press("HELMET2");
    EXPECT_EQ(item("pant"), 6);
    EXPECT_EQ(weight("helmet"), 1.5F);
    EXPECT_EQ(marked("helmet"), std::vector<std::string>{"HELMET2"});
}

TEST_F(GearPage, ASelectWeighsTheFighterAgain) {
    stage("[{name: Weight, Armor_Vazn: {}}, {name: Shop, CH_CUSTOM_ARMOR_SET: {}}]");
    save().set(keys::total_weight, 0.0F);
    press("HELMET2");
    EXPECT_EQ(save().get(keys::total_weight), 1.5F);
}

}  // namespace
}  // namespace razmgah
