#include "gear/colour_buttons.hpp"

#include "gear/gear_selection.hpp"
#include "gear/look_seam.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/weapons.hpp"
#include "weapon_shop/weapon_preview.hpp"
#include "weapon_shop/weapon_table.hpp"

namespace razmgah {
namespace {

// Whether the slot of the row of that name wears the row's piece. A row with no piece index of its own, as a cape's,
// is told apart by its colours alone; a name that is no row's is never worn.
bool row_is_worn(const SaveStore& save, std::string_view name) {
    for (const GearSlot& slot : gear_slots()) {
        for (const GearRow& row : slot.rows) {
            if (row.name == name) return !row.item || save.get(keys::chosen_item(slot.slot)) == *row.item;
        }
    }
    for (const WeaponPage page : {WeaponPage::melee, WeaponPage::secondary}) {
        const std::span<const WeaponRow> rows = weapon_rows(page);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].name != name) continue;
            return save.get(page == WeaponPage::melee ? keys::melee_weapon : keys::secondary_weapon) == int(i);
        }
    }
    return false;
}

}  // namespace

void color_custom::describe(Schema<color_custom>& schema) {
    schema.field("s", &color_custom::s);
    schema.field("prefsname", &color_custom::prefsname);
    schema.field("color", &color_custom::color);
    schema.field("HELMET_COLOR", &color_custom::HELMET_COLOR);
    schema.field("row", &color_custom::row);
    schema.field("mark", &color_custom::mark);
    schema.field("in_use", &color_custom::in_use);
    schema.operation("Color_SET", &color_custom::Color_SET);
    schema.operation("Color_SET_Helmet", &color_custom::Color_SET_Helmet);
}

void color_custom::on_enable() {
    show_mark();
}

// The key is written before the preview is asked to redraw, so that the redraw reads the new colour.
void color_custom::Color_SET() {
    if (prefsname.empty()) return;  // a swatch that names no key has nothing to show
    save().write(prefsname, color);
    redraw_look(*this);
    mark_colours_in_use(scene());
}

void color_custom::Color_SET_Helmet() {
    if (prefsname.empty()) return;
    save().write(prefsname, HELMET_COLOR);
    if (s != "t") {
        redraw_look(*this);
    } else if (auto* preview = scene().find<weaponshoweronstore>()) {
        preview->ONSTRT();
    }
    mark_colours_in_use(scene());
}

bool color_custom::holds_its_colour() const {
    // A name that no key can have holds nothing.
    if (prefsname.empty() || prefsname.size() > IntKey::most_letters) return false;
    if (!row.empty() && !row_is_worn(save(), row)) return false;
    if (!color.empty()) return save().get(TextKey(prefsname)) == color;
    // A colour index never written reads 0, which is the colour that the rig then wears.
    return save().get(IntKey(prefsname)) == HELMET_COLOR;
}

void color_custom::show_mark() {
    in_use = holds_its_colour();
    mark.set_active(in_use);
}

void mark_colours_in_use(const Scene& scene) {
    for (color_custom* swatch : scene.find_all<color_custom>()) swatch->show_mark();
}

}  // namespace razmgah
