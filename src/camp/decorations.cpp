/*
 * Sells decorations and banners, and sets which decoration stands at each place in the camp. The
 * two halves meet in the save: the shop writes an item as owned under its own name, and the
 * chooser reads ownership and writes a choice under the key of the place being edited. After a
 * write each calls on the scene's CAMPMANAGER, if there is one, to show the result, so the write
 * has to come first.
 */
#include "camp/decorations.hpp"

#include "camp/buildings.hpp"
#include "camp/camp_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

const std::array<campcosmeticshop::Item, 8> campcosmeticshop::items{{
    {"tazin1", 40},
    {"tazin2", 50},
    {"tazin3", 50},
    {"tazin4", 50},
    {"banner1", 40},
    {"banner2", 40},
    {"banner3", 50},
    {"banner4", 50},
}};

void campcosmeticshop::describe(Schema<campcosmeticshop>& schema) {
    describe_store(schema);
    for (std::size_t at = 0; at < items.size(); ++at) {
        const Item& item = items[at];
        const std::string name(item.name);
        // The buttons and marks follow the order of items, so the position links an item to its
        // two objects; a longer table needs both arrays made longer.
        schema.field_at<Ref<SceneObject>>(name + "buy", [at](campcosmeticshop& self) { return &self.buttons[at]; });
        schema.field_at<Ref<SceneObject>>(name + "bought", [at](campcosmeticshop& self) { return &self.marks[at]; });
        schema.operation(name + "buying", [&item](campcosmeticshop& self) { self.buy(item); });
    }
}

void campcosmeticshop::update() {
    StoreMain::update();
    for (std::size_t at = 0; at < items.size(); ++at) {
        // Ownership is read afresh from the save at every update, so none is kept here. Items not
        // owned are left as the scene has them.
        if (save().get(TextKey(items[at].name)) != keys::owned) continue;
        marks[at].activate();
        buttons[at].deactivate();
    }
}

// When purchase returns false, nothing is written as owned. The direct call of update swaps the
// button for the mark at once instead of at the next update.
void campcosmeticshop::buy(const Item& item) {
    if (!fighter_present(scene())) return refuse();
    if (!purchase(item.price, keys::decorations_bought)) return;
    save().set(TextKey(item.name), keys::owned);
    update();
    if (auto* manager = scene().find<CAMPMANAGER>()) manager->show_banners();
}

void campcosmeticshower::describe(Schema<campcosmeticshower>& schema) {
    schema.field("click", &campcosmeticshower::click);
    schema.field("camp_tazinplace", &campcosmeticshower::camp_tazinplace);
    schema.fields("tazin{}bought", &campcosmeticshower::bought, 1);
    schema.fields("tazin{}text", &campcosmeticshower::labels, 1);
    schema.field("placetext", &campcosmeticshower::placetext);
    schema.field("noneowned", &campcosmeticshower::noneowned);
    for (int place = 1; place <= 3; ++place) {
        schema.operation(numbered("CAMPTAZINNNPLACE{}", place),
                         [place](campcosmeticshower& self) { self.choose_place(place); });
    }
    schema.operation("onstart", &campcosmeticshower::onstart);
    for (int choice = 0; choice <= 4; ++choice) {
        schema.operation(numbered("setTAZIN{}", choice),
                         [choice](campcosmeticshower& self) { self.set_choice(choice); });
    }
    schema.operation("UpdateOnClick", &campcosmeticshower::UpdateOnClick);
}

// Compares camp_tazinplace with the key name of each place; on 0, set_choice stores nothing and
// UpdateOnClick leaves the labels alone.
int campcosmeticshower::place() const {
    for (int place = 1; place <= 3; ++place) {
        if (camp_tazinplace == keys::placed_decoration(place).name()) return place;
    }
    return 0;
}

void campcosmeticshower::choose_place(int place) {
    camp_tazinplace = std::string(keys::placed_decoration(place).name());
    // The labels follow the place at once, so that they never speak of another place than the one edited.
    UpdateOnClick();
}

void campcosmeticshower::onstart() {
    bool any = false;
    for (int decoration = 1; decoration <= 5; ++decoration) {
        if (save().get(keys::decoration(decoration)) != keys::owned) continue;
        bought[std::size_t(decoration - 1)].activate();
        any = true;
    }
    noneowned.set_active(!any);
}

void campcosmeticshower::set_choice(int choice) {
    const int edited = place();
    if (edited != 0) {
        // The bare place is stored as 5, not 0: set_choice(0) writes 5, while set_choice(3) writes
        // 3.
        save().set(keys::placed_decoration(edited), choice == 0 ? 5 : choice);
        if (auto* manager = scene().find<CAMPMANAGER>()) manager->show_place(edited);
    }
    UpdateOnClick();
    play(click);
}

void campcosmeticshower::UpdateOnClick() {
    const int edited = place();
    if (edited == 0) return;
    show_text(placetext, numbered("چیدمان جای {}", edited));
    // Both the choice stored as 5 and a place never chosen are the first label's.
    int stored = save().get(keys::placed_decoration(edited));
    if (stored == 5) stored = 0;
    if (stored < 0 || stored > 4) return;
    // The label's index is the choice: a stored 5 has become 0 and marks labels[0], a stored 3
    // marks labels[3].
    for (int label = 0; label < 5; ++label) label_choice(labels[std::size_t(label)], label == stored);
}

}  // namespace razmgah
