/*
 * Pages through the enemy book and blacks out the entries of worlds that are still closed.
 * Concealment is decided once, in `start()`, while the arrows are refreshed on each update from
 * `Activepanel`. Turning a page moves that index, hides every page and then shows the one it
 * points to.
 */
#include "enemies/bestiary.hpp"

#include <algorithm>

#include "platform/animation/rig.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void ENEMY_INFO::describe(Schema<ENEMY_INFO>& schema) {
    schema.field("Activepanel", &ENEMY_INFO::Activepanel);
    schema.field("left", &ENEMY_INFO::left);
    schema.field("right", &ENEMY_INFO::right);
    // Pages are numbered from 1 in the scene but from 0 in the array, so "en1" is `pages[0]`. The
    // gated worlds start at 2 in the same way, so "w2" is `pictures[0]`.
    schema.fields("en{}", &ENEMY_INFO::pages, 1);
    schema.fields("w{}", &ENEMY_INFO::pictures, first_gated_world);
    schema.fields("w{}txt", &ENEMY_INFO::descriptions, first_gated_world);
    schema.fields("w{}name", &ENEMY_INFO::names, first_gated_world);
    schema.fields("w{}veil", &ENEMY_INFO::veils, first_gated_world);
    schema.operation("R_PANEL", &ENEMY_INFO::R_PANEL);
    schema.operation("L_PANEL", &ENEMY_INFO::L_PANEL);
    schema.operation("ENRESET", &ENEMY_INFO::ENRESET);
    schema.operation("NormalTime", &ENEMY_INFO::NormalTime);
    for (int index = 0; index < page_count; ++index) {
        // `index` is captured by value because the operation outlives the loop.
        schema.operation(numbered("EN{}SLCT", index + 1), [index](ENEMY_INFO& self) { self.show_page(index); });
    }
}

void ENEMY_INFO::start() {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Index 0 stands for world 2 and index 4 for world 6; the first world has no entry and is
        // never concealed.
        if (!save().get(keys::world_open(first_gated_world + int(i)))) conceal(i);
    }
}

void ENEMY_INFO::conceal(std::size_t gated_world) {
    for (const auto* texts : {&descriptions, &names}) {
        for (Text* text : (*texts)[gated_world]) {
            show_text(text, "");
        }
    }
    for (Rig* picture : pictures[gated_world]) {
        // Black keeps the picture's outline visible, and an unset picture is skipped.
        if (picture) picture->color = Color::hex(0x000000);
    }
    set_all_active(veils[gated_world], true);
}

void ENEMY_INFO::update() {
    set_arrow_usable(left, Activepanel != 0);
    set_arrow_usable(right, Activepanel != page_count - 1);
}

void ENEMY_INFO::turn(int step) {
    // The index stops at both ends instead of wrapping: a step of 1 from page 35 gives 36, which
    // is clamped back to 35.
    Activepanel = std::clamp(saturating_add(Activepanel, step), 0, page_count - 1);
    ENRESET();
    show_page(Activepanel);
}

void ENEMY_INFO::show_page(int index) {
    // This hides nothing by itself, which is why `turn()` calls `ENRESET()` first.
    set_all_active(pages[std::size_t(index)], true);
}

void ENEMY_INFO::ENRESET() {
    for (const auto& page : pages) set_all_active(page, false);
}

void ENEMY_INFO::NormalTime() {
    clock().time_scale = 1;
}

}  // namespace razmgah
