// The gear page's selection lists: one row per piece that the fighter can wear, in seven slots. Choosing a row puts
// its piece in the slot's save keys, marks the row, and redraws the preview rig and the weight panel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/binding.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

// What a row writes when it is chosen. A value it lacks is left as it is.
struct GearRow {
    std::string_view name;      // its select is `<name>SLCT`, its colour cover `<name>_CLDIS`
    std::optional<int> item;    // the slot's picture index; the shield's is its type
    std::optional<int> colour;  // the first entry of the row's run of materials
    float weight = 0;
    bool empty = false;                // wears nothing: it has no colour cover, and shows all of the slot's
    std::string_view label_name = {};  // when it is not `<name>_TXT`
};

struct GearSlot {
    std::string_view slot;  // the stem of its save keys
    std::span<const GearRow> rows;
};

// Cape, armour, gloves, trousers, boots, shield and helmet, each in the order of its list on the page.
std::span<const GearSlot> gear_slots();

// All rows of all slots, in that order, with the field names that the scene wires them by.
struct GearRowPlace {
    const GearSlot* slot;
    const GearRow* row;
    std::string label_field, cover_field, select_operation;
};
std::span<const GearRowPlace> gear_row_places();
inline constexpr std::size_t gear_row_count = 93;

// The labels and colour covers of every row, and the selects. A gear shop holds one and describes it with its own
// fields, so that its buttons reach the selects on the shop itself.
struct GearRows {
    template <class T, class Owner>
    static void describe(Schema<T>& schema, GearRows Owner::*member) {
        const std::span<const GearRowPlace> places = gear_row_places();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const GearRowPlace& place = places[i];
            schema.template field_at<Ref<Text>>(place.label_field,
                                                [member, i](T& self) { return &(self.*member).labels[i]; });
            if (!place.row->empty) {
                schema.template field_at<Ref<SceneObject>>(place.cover_field,
                                                           [member, i](T& self) { return &(self.*member).covers[i]; });
            }
            schema.operation(place.select_operation, [member, i](T& self) { (self.*member).select(self, i); });
        }
    }

    // The row at that place in `gear_row_places()`, for a shop on the object of `shop`.
    void select(Component& shop, std::size_t place) const;

    std::array<Ref<Text>, gear_row_count> labels;
    std::array<Ref<SceneObject>, gear_row_count> covers;  // none for the empty rows
};

}  // namespace razmgah
