#include "gear/colour_buttons.hpp"

#include "gear/look_seam.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "weapon_shop/weapon_preview.hpp"

namespace razmgah {

void color_custom::describe(Schema<color_custom>& schema) {
    schema.field("s", &color_custom::s);
    schema.field("prefsname", &color_custom::prefsname);
    schema.field("color", &color_custom::color);
    schema.field("HELMET_COLOR", &color_custom::HELMET_COLOR);
    schema.operation("Color_SET", &color_custom::Color_SET);
    schema.operation("Color_SET_Helmet", &color_custom::Color_SET_Helmet);
}

// The key is written before the preview is asked to redraw, so that the redraw reads the new colour.
void color_custom::Color_SET() {
    if (prefsname.empty()) return;  // a swatch that names no key has nothing to show
    save().write(prefsname, color);
    redraw_look(*this);
}

void color_custom::Color_SET_Helmet() {
    if (prefsname.empty()) return;
    save().write(prefsname, HELMET_COLOR);
    if (s != "t") {
        redraw_look(*this);
    } else if (auto* preview = scene().find<weaponshoweronstore>()) {
        preview->ONSTRT();
    }
}

}  // namespace razmgah
