/*
 * Lets hidden pick-ups be taken and shows the found ones in a gallery. A touched item writes its
 * slot to the save under its own key, and that stored text is what keeps a one-time item from
 * being laid again at the next start. The gallery reads one key per item number and turns on the
 * picture of each whose value is 1.
 */
#include "world/hidden_items.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "progression/player_level.hpp"
#include "shell/keys/progress.hpp"

namespace razmgah {

void pickupItem::describe(Schema<pickupItem>& schema) {
    schema.field("slot", &pickupItem::slot);
    schema.field("prefsname", &pickupItem::prefsname);
    schema.field("ontime", &pickupItem::ontime);
    schema.field("audioclaim", &pickupItem::audioclaim);
}

// An absent value, one that is not text, or another slot under the same key all count as not
// taken.
bool pickupItem::taken() const {
    const auto* held = save().find(prefsname);
    const auto* text = held ? std::get_if<std::string>(held) : nullptr;
    return text && *text == slot;
}

void pickupItem::start() {
    if (ontime == "t" && taken()) object().deactivate();
}

void pickupItem::on_trigger_enter(Collider& /*other*/) {
    if (!object().active()) return;  // a second collider in the same step
    if (ontime == "t") {
        // Without the player's level there is nobody to give the experience to, and the item stays for later.
        auto* level = scene().find<levelsystem>();
        if (!level) return;
        level->leveluphiddenitem();
    }
    // Comes after the level check, so that an item which could not give its experience is not
    // marked as taken.
    save().write(prefsname, slot);
    play(audioclaim);
    object().deactivate();
}

void INVENTORY::describe(Schema<INVENTORY>& schema) {
    schema.fields("text{}", &INVENTORY::text, 0);
    // Pictures count from 1, so hidden[0] has no field and an item's number is its index.
    for (int item = 1; item <= items; ++item) {
        schema.field_at<Ref<SceneObject>>(numbered("hidden{}", item),
                                          [item](INVENTORY& gallery) { return &gallery.hidden[std::size_t(item)]; });
    }
    for (int panel = 0; panel <= items; ++panel) {
        schema.operation(numbered("Text{}", panel), [panel](INVENTORY& gallery) { gallery.show_text(panel); });
    }
}

void INVENTORY::start() {
    for (int item = 1; item <= items; ++item) {
        if (save().get(keys::hidden_item(item)) == 1) hidden[std::size_t(item)].activate();
    }
}

void INVENTORY::show_text(int which) {
    // A number outside 0 to 14 matches no panel and turns them all off.
    for (int panel = 0; panel <= items; ++panel) text[std::size_t(panel)].set_active(panel == which);
}

}  // namespace razmgah
