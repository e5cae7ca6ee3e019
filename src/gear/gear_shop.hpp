// The gear shop: the fighter's cape, armour, gloves, trousers, boots, shield and helmet, bought for coins.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gear/gear_selection.hpp"
#include "platform/store/key.hpp"
#include "shell/shops.hpp"

namespace razmgah {

class Button;
class Text;

// One piece on sale. Its buy button is <SLOT><n>BUY and its owned marker <SLOT><n>BOUGHT.
struct GearItem {
    std::string_view slot;
    int number;
    int price;
};

// The name of an item's scene object: gear_object(item, "BUY") is "ARMOR7BUY" for armour 7.
std::string gear_object(const GearItem& item, std::string_view what);

// One row of a slot's list; its select writes `value` into the slot's key.
struct ShopRow {
    int value;
    std::string label;  // the label's field
    std::string cover;  // the colour cover's field; none for a row without colours
};

// The rows of one slot.
struct GearFamily {
    std::string_view slot;
    IntKey chosen;         // what names the chosen row
    bool marked_at_start;  // the shield's types are shared by several rows, so none of them is marked
    std::vector<ShopRow> rows;
};

class CH_CUSTOM_ARMOR_SET : public StoreMain {
public:
    static const std::array<GearItem, 66> items;
    static const std::vector<GearFamily> families;

    static void describe(Schema<CH_CUSTOM_ARMOR_SET>& schema);

    void start() override;

    // The buy operations, named after the owned keys: cape1 to helmet10.
    void buy(const GearItem& item);
    // Shows what is owned.
    void UpdateOnBuy();
    // Marks `row` of the slot's family as the chosen one, with its colours free. A row outside the family marks
    // nothing.
    void mark_chosen(std::string_view slot, int row);

    std::array<Ref<SceneObject>, 15> lockcl;  // over the reward colour buttons
    std::array<Ref<Button>, 15> cl_btn;
    Ref<SceneObject> rewwep1_lock, rewwep2_lock;  // shown once the camp's weapon rewards are held
    std::array<Ref<SceneObject>, 3> HELMETREWLOCK;
    Ref<SceneObject> BOOTREWLOCK, PANTREWLOCK;
    // The buy buttons and owned markers, by their fields' names.
    std::map<std::string, Ref<SceneObject>, std::less<>> objects;
    // Every row's label and colour cover, and the selects that choose them: <ROW>SLCT.
    GearRows rows;

private:
    // Where the row of that label stands among the shop's rows.
    static std::size_t place_of(std::string_view label);
    void open_rewards();
    void mark_saved_rows();
};

}  // namespace razmgah
