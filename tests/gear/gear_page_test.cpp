// The gear page as shipped: every row is wired to the shop by name, and a piece on sale can be
// chosen only once it is owned.

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "call_by_name.hpp"
#include "gear/colour_buttons.hpp"
#include "gear/custom_tabs.hpp"
#include "gear/gear_selection.hpp"
#include "gear/gear_shop.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/gear.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

bool lies_within(const SceneObject& object, const SceneObject& holder) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (above == &holder) return true;
    }
    return false;
}

class GearPageContent : public Stage {
protected:
    void SetUp() override { spawn("gear_page"); }
};

TEST_F(GearPageContent, EveryRowHasItsLabelAndCoverOnTheShop) {
    const auto& rows = the<CH_CUSTOM_ARMOR_SET>().rows;
    const auto places = gear_row_places();
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].label_field);
        ASSERT_NE(rows.labels[i].get(), nullptr);
        // The label is the one on the row's own select button.
        EXPECT_EQ(rows.labels[i]->object().parent()->name(), places[i].select_operation);
        if (places[i].row->empty) continue;
        ASSERT_NE(rows.covers[i].get(), nullptr);
        EXPECT_EQ(rows.covers[i]->name(), places[i].cover_field);
    }
}

// A select tests nothing, so the page must keep it out of reach until the piece is bought: inside its owned marker.
// The eleventh armour and gloves open the reward rows, which have no purchase of their own.
TEST_F(GearPageContent, EachPieceOnSaleIsChosenFromWithinItsOwnedMarker) {
    auto& shop = the<CH_CUSTOM_ARMOR_SET>();
    std::set<std::string> gated;
    for (const GearItem& item : CH_CUSTOM_ARMOR_SET::items) {
        SceneObject* buy = shop.objects[gear_object(item, "BUY")].get();
        SceneObject* bought = shop.objects[gear_object(item, "BOUGHT")].get();
        ASSERT_NE(buy, nullptr) << gear_object(item, "BUY");
        ASSERT_NE(bought, nullptr) << gear_object(item, "BOUGHT");
        EXPECT_FALSE(bought->active_self());
        std::string row = gear_object(item, "");
        if (row == "ARMOR11" || row == "GLOVE11") row = row.substr(0, row.size() - 2) + "REW1";
        EXPECT_TRUE(lies_within(object(row + "SLCT"), *bought)) << row;
        gated.insert(row);
    }
    EXPECT_EQ(gated.size(), CH_CUSTOM_ARMOR_SET::items.size());
}

// A swatch under a row must dye that row's piece: a colour from another row's run would dress the chosen piece in a
// colour meant for another, or in one that the list does not hold.
TEST_F(GearPageContent, EachRowsSwatchesRunThroughItsOwnColoursUnderItsCover) {
    // Every slot's list on show at once, so that every swatch is in the scene.
    for (const char* slot : {"cape", "armor", "glove", "pant", "boot", "shield", "helmet"}) {
        object(std::string(slot) + "_list").set_active(true);
    }
    std::map<const GearRowPlace*, std::vector<int>> found;
    for (color_custom* swatch : scene().find_all<color_custom>()) {
        // A row's swatches lie in its strip `<ROW>_COLOURS`.
        const SceneObject& strip = *swatch->object().parent();
        const GearRowPlace* owner = nullptr;
        for (const GearRowPlace& place : gear_row_places()) {
            if (strip.name() == std::string(place.row->name) + "_COLOURS") owner = &place;
        }
        ASSERT_NE(owner, nullptr) << swatch->object().name();
        EXPECT_EQ(swatch->prefsname, std::string(owner->slot->slot) + "_cl") << swatch->object().name();
        EXPECT_EQ(swatch->row, owner->row->name) << swatch->object().name();  // ringed only while it is worn
        found[owner].push_back(swatch->HELMET_COLOR);
        // The cover lies beside the strip, later and so over it.
        const SceneObject& cover = object(owner->cover_field);
        ASSERT_EQ(cover.parent(), strip.parent());
        const auto& beside = strip.parent()->children();
        const auto at = [&](const SceneObject& child) {
            return std::ranges::find_if(beside, [&](const auto& each) { return each.get() == &child; });
        };
        EXPECT_LT(at(strip), at(cover));
    }
    for (const auto& [place, indexes] : found) {
        SCOPED_TRACE(place->row->name);
        ASSERT_TRUE(place->row->colour);
        std::vector<int> run(indexes.size());
        std::iota(run.begin(), run.end(), *place->row->colour);
        EXPECT_EQ(indexes, run);
        for (const GearRow& other : place->slot->rows) {
            if (other.colour > place->row->colour) {
                EXPECT_LE(run.back(), *other.colour - 1);
            }
        }
        EXPECT_TRUE(object(place->cover_field).active_self());
    }
    EXPECT_GT(found.size(), 40U);
}

// Each slot's tab, touched, shows that slot's list alone and is the one tab in the chosen colour.
TEST_F(GearPageContent, EachTabShowsItsOwnSlotThroughTheTabBar) {
    const char* slots[] = {"cape", "armor", "glove", "pant", "boot", "shield", "helmet"};
    constexpr Color chosen = Color::bytes(14, 29, 10);
    for (const char* tab : {"helmet", "armor", "cape", "shield", "glove", "boot", "pant"}) {
        SCOPED_TRACE(tab);
        Button& button = get<Button>(std::string(tab) + "_tab");
        button.press();
        button.release(true);
        for (const char* slot : slots) {
            const bool wanted = std::string(slot) == tab;
            EXPECT_EQ(object(std::string(slot) + "_list").active_self(), wanted) << slot;
            EXPECT_EQ(get<Image>(std::string(slot) + "_tab").color == chosen, wanted) << slot;
        }
    }
}

// A reward colour waits under its lock, out of use, until the camp grants it; it is the last of its row's colours.
TEST_F(GearPageContent, RewardColoursStartLockedAtTheEndOfTheirRows) {
    auto& shop = the<CH_CUSTOM_ARMOR_SET>();
    for (std::size_t n = 0; n < shop.cl_btn.size(); ++n) {
        SCOPED_TRACE(n + 1);
        Button* button = shop.cl_btn[n].get();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(shop.lockcl[n].get(), nullptr);
        EXPECT_FALSE(button->interactable);
        EXPECT_TRUE(lies_within(*shop.lockcl[n], button->object()));
        const auto& strip = button->object().parent()->children();
        EXPECT_EQ(&button->object(), strip.back().get());
    }
}

// Opened on a piece worn in its second colour, the page keeps every colour covered, the worn row's too, until a row
// is chosen: a free strip would dye the worn piece without choosing it. The ring shows the worn colour all the same.
// Choosing the row then frees its colours alone and rings its first, which the select has put on.
class GearPageOnSave : public Stage {
protected:
    void SetUp() override {
        save().set(keys::chosen_item(keys::armor_slot), 3);
        save().set(keys::gear_colour(keys::armor_slot), 12);
        save().set(keys::item(keys::armor_slot, 1), "-");
        spawn("gear_page");
        object("armor_list").set_active(true);
    }
    std::vector<std::string> uncovered() const {
        std::vector<std::string> free;
        for (const GearRowPlace& place : gear_row_places()) {
            if (place.slot->slot == keys::armor_slot && !object(place.cover_field).active_self()) {
                free.emplace_back(place.row->name);
            }
        }
        return free;
    }
    bool ringed(const char* swatch) const { return object(std::string(swatch) + "/InUse").active_self(); }
};

TEST_F(GearPageOnSave, KeepsEveryColourCoveredUntilARowIsChosen) {
    EXPECT_EQ(text_of("ARMOR1SLCT/Label"), "انتخاب شده");
    EXPECT_EQ(uncovered(), std::vector<std::string>{});
    EXPECT_TRUE(ringed("ARMOR1_CL1"));
    EXPECT_FALSE(ringed("ARMOR1_CL0"));
    EXPECT_FALSE(ringed("ARMOR000_CL0"));

    ASSERT_TRUE(call_by_name(the<CH_CUSTOM_ARMOR_SET>(), "CH_CUSTOM_ARMOR_SET", "ARMOR1SLCT"));
    EXPECT_EQ(uncovered(), std::vector<std::string>{"ARMOR1"});
    EXPECT_TRUE(ringed("ARMOR1_CL0"));
    EXPECT_FALSE(ringed("ARMOR1_CL1"));
}

}  // namespace
}  // namespace razmgah
