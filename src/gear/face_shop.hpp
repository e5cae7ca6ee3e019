// The face shop: the fighter's hair, beard, eyebrows, ears, nose and eyes, chosen and bought for coins.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/shops.hpp"

namespace razmgah {

class Text;

// One selectable variant of a face part. The value it writes is its place among the part's rows.
struct FaceRow {
    std::string_view name;  // after the part's capitals: "00", "0", "7"...
    int price = 0;          // none: the row is free and has nothing to buy
};

struct FacePart {
    std::string_view key;    // of the look record, and the start of its items' owned keys
    std::string_view upper;  // the start of its scene names
    std::span<const FaceRow> rows;
};

// In the order of the shop's fields: hair, beard, eyebrows, ears, nose, eyes.
std::span<const FacePart> face_parts();
inline constexpr std::size_t face_row_count = 60;
inline constexpr std::size_t face_item_count = 47;

class CH_CUSTOM_SET : public StoreMain {
public:
    static void describe(Schema<CH_CUSTOM_SET>& schema);

    void start() override;

    // Shows the owned marker of every item that was bought.
    void UpdateOnBuy();
    void select(std::size_t part, int value);
    void buy(std::size_t part, int value);

    std::array<Ref<SceneObject>, face_item_count> buy_objects, owned_markers;  // <ITEM>BUY, <ITEM>BOUGHT
    std::array<Ref<Text>, face_row_count> labels;                              // <ROW>_TXT
};

}  // namespace razmgah
