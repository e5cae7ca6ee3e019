/*
 * Sells the parts of the fighter's face and puts them on. The `parts` table drives everything:
 * `describe` derives the content names from it, and `place_of` turns a part and a row into
 * positions in the flat lists of labels, buy objects and owned markers. Buying records ownership
 * and refreshes the markers without choosing the piece; selecting saves the choice and redraws the
 * look. The two meet only in the save and the shared table.
 */
#include "gear/face_shop.hpp"

#include <string>

#include "gear/look_seam.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// The save holds a row's position as the choice, while content names and owned keys use its name.
// Here "00" sits at position 9, so choosing "9" saves 10. Moving or inserting a row therefore
// changes what existing saves mean. A row at price 0 is not for sale.
constexpr FaceRow hair_rows[] = {{"0"},      {"1", 200}, {"2", 200}, {"3", 200}, {"4", 200}, {"5", 200},
                                 {"6", 200}, {"7", 200}, {"8", 200}, {"00"},     {"9", 200}, {"10", 200}};
constexpr FaceRow beard_rows[] = {{"00"},     {"0"},      {"1", 100}, {"2", 100}, {"3", 100},  {"4", 100}, {"5", 100},
                                  {"6", 150}, {"7", 100}, {"8", 150}, {"9", 100}, {"10", 150}, {"11"},     {"12"}};
constexpr FaceRow eyebrow_rows[] = {{"00"},     {"0"},      {"1", 100}, {"2", 100}, {"3", 100},  {"4", 100}, {"5", 100},
                                    {"6", 100}, {"7", 100}, {"8", 100}, {"9", 100}, {"10", 100}, {"11", 100}};
constexpr FaceRow ear_rows[] = {{"0"}, {"1", 150}, {"2", 150}};
constexpr FaceRow nose_rows[] = {{"00"}, {"0"}, {"1", 100}, {"2", 100}, {"3", 100}, {"4", 100}};
constexpr FaceRow eye_rows[] = {{"00"},     {"0"},      {"1", 100}, {"2", 100}, {"3", 100}, {"4", 100},
                                {"5", 100}, {"6", 100}, {"7", 100}, {"8", 100}, {"9", 100}, {"10", 200}};

constexpr FacePart parts[] = {
    {keys::hair_part, "HAIR", hair_rows},       {keys::beard_part, "RISH", beard_rows},
    {keys::eyebrow_part, "ABRO", eyebrow_rows}, {keys::ear_part, "GOSH", ear_rows},
    {keys::nose_part, "NOSE", nose_rows},       {keys::eye_part, "EYE", eye_rows},
};

constexpr bool sizes_hold() {
    std::size_t rows = 0, items = 0;
    for (const FacePart& part : parts) {
        for (const FaceRow& row : part.rows) {
            ++rows;
            if (row.price > 0) ++items;
        }
    }
    return rows == face_row_count && items == face_item_count;
}
// Adding a row without raising `face_row_count`, or a priced one without raising
// `face_item_count`, stops the build.
static_assert(sizes_hold());

// Where a part's rows and items start in the shop's lists.
struct Place {
    std::size_t row = 0, item = 0;
};

// Counts all rows of the earlier parts, then the rows of this part before `value`; items count
// priced rows only. Beard value 3 (the row "2") gives row 12 + 3 = 15 and item 10 + 1 = 11. For a
// free row `item` is not its own but that of the next priced row, so callers use it only after
// checking the price.
Place place_of(std::size_t part, int value = 0) {
    Place place;
    for (std::size_t before = 0; before < part; ++before) {
        for (const FaceRow& row : parts[before].rows) {
            ++place.row;
            if (row.price > 0) ++place.item;
        }
    }
    for (int row = 0; row < value; ++row) {
        ++place.row;
        if (parts[part].rows[std::size_t(row)].price > 0) ++place.item;
    }
    return place;
}

bool is_row(std::size_t part, int value) {
    return value >= 0 && value < std::ssize(parts[part].rows);
}

// The number comes from the row's name, not its position. "00" and "0" would both give 0 and share
// a key, so this is asked only for priced rows, whose names are distinct numbers.
TextKey owned_key(const FacePart& part, const FaceRow& row) {
    return keys::item(part.key, std::stoi(std::string(row.name)));
}

}  // namespace

std::span<const FacePart> face_parts() {
    return parts;
}

void CH_CUSTOM_SET::describe(Schema<CH_CUSTOM_SET>& schema) {
    describe_store(schema);
    for (std::size_t part = 0; part < std::size(parts); ++part) {
        const FacePart& face = parts[part];
        for (int value = 0; value < std::ssize(face.rows); ++value) {
            const FaceRow& row = face.rows[std::size_t(value)];
            if (row.price == 0) continue;
            // The position is worked out once, here, and captured by value. Hair value 10 yields
            // "HAIR9BUY" at item 8, while its label below is row 10.
            const std::size_t item = place_of(part, value).item;
            const std::string name = std::string(face.upper) + std::string(row.name);
            schema.field_at<Ref<SceneObject>>(name + "BUY",
                                              [item](CH_CUSTOM_SET& self) { return &self.buy_objects[item]; });
            schema.field_at<Ref<SceneObject>>(name + "BOUGHT",
                                              [item](CH_CUSTOM_SET& self) { return &self.owned_markers[item]; });
        }
        for (int value = 0; value < std::ssize(face.rows); ++value) {
            const std::size_t row = place_of(part, value).row;
            const std::string name = std::string(face.upper) + std::string(face.rows[std::size_t(value)].name);
            schema.field_at<Ref<Text>>(name + "_TXT", [row](CH_CUSTOM_SET& self) { return &self.labels[row]; });
            schema.operation(name + "SLCT", [part, value](CH_CUSTOM_SET& self) { self.select(part, value); });
            if (face.rows[std::size_t(value)].price > 0) {
                // The buying operation bears the name of the owned key itself, so changing how
                // that key is spelt also changes what content must call.
                schema.operation(owned_key(face, face.rows[std::size_t(value)]).name(),
                                 [part, value](CH_CUSTOM_SET& self) { self.buy(part, value); });
            }
        }
    }
    schema.operation("UpdateOnBuy", &CH_CUSTOM_SET::UpdateOnBuy);
}

void CH_CUSTOM_SET::start() {
    UpdateOnBuy();
    for (std::size_t part = 0; part < std::size(parts); ++part) {
        // A value that no row writes marks nothing.
        const int value = save().get(keys::chosen_item(parts[part].key));
        if (is_row(part, value)) label_choice(labels[place_of(part, value).row], true);
    }
}

void CH_CUSTOM_SET::UpdateOnBuy() {
    for (std::size_t part = 0; part < std::size(parts); ++part) {
        for (int value = 0; value < std::ssize(parts[part].rows); ++value) {
            const FaceRow& row = parts[part].rows[std::size_t(value)];
            // The price is tested first, so that a free row never has its owned key looked up.
            if (row.price == 0 || save().get(owned_key(parts[part], row)) != keys::owned) continue;
            const std::size_t item = place_of(part, value).item;
            // Markers move only from buy to owned, so repeated calls do no harm, but nothing here
            // brings a buy object back.
            owned_markers[item].activate();
            buy_objects[item].deactivate();
        }
    }
}

// `value` must be a position in the part's own table, as the operations pass it. Every label of
// the part is rewritten, so one choice replaces another and the other parts keep theirs. The
// choice is saved before the redraw, so that a redraw reading the save finds the new one.
void CH_CUSTOM_SET::select(std::size_t part, int value) {
    const std::size_t first = place_of(part).row;
    for (int row = 0; row < std::ssize(parts[part].rows); ++row) {
        label_choice(labels[first + std::size_t(row)], row == value);
    }
    save().set(keys::chosen_item(parts[part].key), value);
    redraw_look(*this);
}

void CH_CUSTOM_SET::buy(std::size_t part, int value) {
    const FaceRow& row = parts[part].rows[std::size_t(value)];
    // A purchase that fails ends here, before ownership is written or a marker changes.
    if (!purchase(row.price, keys::face_parts_bought)) return;
    save().set(owned_key(parts[part], row), keys::owned);
    UpdateOnBuy();
}

}  // namespace razmgah
