// The gear page as shipped: every row is wired to the shop by name, and a piece on sale can be
// chosen only once it is owned.

#include <set>

#include "gear/gear_selection.hpp"
#include "gear/gear_shop.hpp"
#include "platform/ui/text.hpp"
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

}  // namespace
}  // namespace razmgah
