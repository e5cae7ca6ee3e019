/*
 * Runs the counter where melee weapons, secondary weapons and grenades are bought and chosen. The
 * weapon tables drive describe, which binds scene objects and labels into two maps by name and
 * makes one operation for each item and each row. On opening, start reads the save to lift reward
 * and level locks, show what is owned and mark the saved choice. Buying writes an owned key and
 * refreshes the rows; choosing writes the weapon's number, colour and weight, and then has the
 * preview redraw from those keys.
 */
#include "weapon_shop/weapon_shop.hpp"

#include <vector>

#include "gear/colour_buttons.hpp"
#include "gear/shop_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/widgets.hpp"
#include "weapon_shop/weapon_preview.hpp"

namespace razmgah {
namespace {

// Shown on the chosen row or grenade. The two texts below go on whichever grenade is not chosen,
// inviting the player to pick it.
constexpr std::string_view selected = "انتخاب شده";
constexpr std::string_view offer_poison = "انتخاب نارنجک سمي";
constexpr std::string_view offer_explosive = "انتخاب نارنجک انفجاري";

// The camp's colours that open the nine locked colour buttons, in the order of the buttons.
constexpr std::array<int, 9> reward_colours{1, 2, 3, 4, 18, 19, 20, 21, 22};

// Pairs a level's name in the save with the lock that it lifts, held as a pointer to member so
// that the one table serves any instance.
struct LevelLock {
    std::string_view level;
    Ref<SceneObject> Weapon_Custom::*lock;
};
const std::array<LevelLock, 6> level_locks{{
    {"4", &Weapon_Custom::lockpotk},
    {"7", &Weapon_Custom::lockfrag},
    {"12", &Weapon_Custom::lockknife},
    {"19", &Weapon_Custom::lockshoty},
    {"22", &Weapon_Custom::lockmagicsword},
    {"28", &Weapon_Custom::lockmagicsword1},
}};

}  // namespace

void Weapon_Custom::describe(Schema<Weapon_Custom>& schema) {
    describe_store(schema);
    const auto object = [&schema](const std::string& name) {
        // Asking the map for a missing name adds an empty reference, which the scene then fills.
        // Entries of a std::map do not move when others are added, so the pointer handed out stays
        // good.
        schema.template field_at<Ref<SceneObject>>(name, [name](Weapon_Custom& self) { return &self.objects[name]; });
    };
    const auto label = [&schema](const std::string& name) {
        schema.template field_at<Ref<Text>>(name, [name](Weapon_Custom& self) { return &self.labels[name]; });
    };
    for (const WeaponItem& item : weapon_items()) {
        object(item.buy_object());
        object(item.owned_marker());
        // The item is held by reference, so the table behind weapon_items() has to outlive the
        // schema's operations.
        schema.operation(item.owned.name(), [&item](Weapon_Custom& self) { self.buy(item); });
    }
    schema.field("POTKREWLOCK", &Weapon_Custom::POTKREWLOCK);
    for (const WeaponPage page : {WeaponPage::melee, WeaponPage::secondary}) {
        for (const WeaponRow& row : weapon_rows(page)) object(row.cover_field());
    }
    schema.field("lockpotk", &Weapon_Custom::lockpotk);
    schema.field("lockknife", &Weapon_Custom::lockknife);
    schema.field("lockfrag", &Weapon_Custom::lockfrag);
    schema.field("lockshoty", &Weapon_Custom::lockshoty);
    schema.field("lockmagicsword", &Weapon_Custom::lockmagicsword);
    schema.field("lockmagicsword1", &Weapon_Custom::lockmagicsword1);
    schema.fields("lockcl{}", &Weapon_Custom::lockcl, 1);
    schema.fields("cl_btn{}", &Weapon_Custom::cl_btn, 1);
    schema.field("rewwep1_lock", &Weapon_Custom::rewwep1_lock);
    for (const WeaponPage page : {WeaponPage::melee, WeaponPage::secondary}) {
        const std::span<const WeaponRow> rows = weapon_rows(page);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            label(rows[i].label_field());
            // The row's position is captured here and later saved as the weapon's number, so
            // reordering a table changes what existing saves refer to.
            schema.operation(rows[i].select_operation(), [page, i](Weapon_Custom& self) { self.select(page, i); });
        }
    }
    schema.field("FRAG0_TXT", &Weapon_Custom::FRAG0_TXT);
    schema.field("FRAG1_TXT", &Weapon_Custom::FRAG1_TXT);
    schema.operation("FRAG0SLCT", [](Weapon_Custom& self) { self.select_grenade(false); });
    schema.operation("FRAG1SLCT", [](Weapon_Custom& self) { self.select_grenade(true); });
    schema.operation("UpdateOnBuy", &Weapon_Custom::UpdateOnBuy);
}

void Weapon_Custom::start() {
    open_rewards();
    UpdateOnBuy();
    open_levels();
    mark_saved();
}

void Weapon_Custom::open_rewards() {
    for (std::size_t lock = 0; lock < reward_colours.size(); ++lock) {
        // The position picks the lock and the button, while the table gives the colour number:
        // position 4 stands for colour 18 and frees lockcl[4] and cl_btn[4].
        if (save().get(keys::colour_reward(reward_colours[lock])) != keys::owned) continue;
        lockcl[lock].deactivate();
        if (Button* button = cl_btn[lock]) button->interactable = true;
    }
    if (save().get(keys::weapon_reward(1)) == keys::owned) rewwep1_lock.activate();
}

void Weapon_Custom::open_levels() {
    for (const LevelLock& lock : level_locks) {
        // Locks are only ever lifted here, never put back. With level "7" unlocked, lockfrag goes;
        // a level in another state leaves its lock as the scene has it.
        if (save().get(keys::level(lock.level)) == "unlocked") (this->*lock.lock).deactivate();
    }
}

// The secondary family is left as the page gives it, and no cover is touched until a row of its family is chosen.
void Weapon_Custom::mark_saved() {
    const int melee = save().get(keys::melee_weapon);
    // The saved number is checked against the table before it is used as an index, so a number
    // outside it marks no row.
    if (melee >= 0 && melee < int(melee_rows().size())) {
        if (Text* label = labels[melee_rows()[std::size_t(melee)].label_field()]) label->set_text(selected);
    }
    const std::string& grenade = save().get(keys::grenade_kind);
    if (grenade == keys::fire_grenade && FRAG0_TXT) FRAG0_TXT->set_text(selected);
    if (grenade == keys::poison_grenade && FRAG1_TXT) FRAG1_TXT->set_text(selected);
}

void Weapon_Custom::buy(const WeaponItem& item) {
    // Grenades and weapons are counted under separate statistics. When the purchase is refused,
    // neither the owned key nor the display is touched.
    if (!purchase(item.price, item.grenade ? keys::grenades_bought : keys::weapons_bought)) return;
    save().set(item.owned, keys::owned);
    UpdateOnBuy();
}

// Goes through the whole item table instead of the one item just bought, so the same method serves
// opening the shop, a purchase and a call from the scene.
void Weapon_Custom::UpdateOnBuy() {
    if (save().get(keys::secret_weapon_reward)) POTKREWLOCK.activate();
    for (const WeaponItem& item : weapon_items()) {
        show_if_owned(save(), item.owned, objects[item.buy_object()], objects[item.owned_marker()]);
    }
}

void Weapon_Custom::select(WeaponPage page, std::size_t row) {
    const std::span<const WeaponRow> rows = weapon_rows(page);
    std::vector<RowMarks> family;
    // The family is built in table order, so the row number passed in also points at the chosen
    // entry in this list.
    for (const WeaponRow& each : rows) family.push_back({labels[each.label_field()], objects[each.cover_field()]});
    mark_chosen_row(family, row);

    const WeaponRow& chosen = rows[row];
    const bool melee = page == WeaponPage::melee;
    // The three keys must be written before the preview runs, because it reads its weapon and
    // colour back from the save. Choosing melee row 7 saves 7, and the preview then draws picture
    // 7.
    save().set(melee ? keys::melee_weapon : keys::secondary_weapon, int(row));
    save().set(melee ? keys::melee_weapon_colour : keys::secondary_weapon_colour, chosen.colour);
    save().set(melee ? keys::melee_weapon_weight : keys::secondary_weapon_weight, chosen.weight);
    mark_colours_in_use(scene());

    if (auto* preview = scene().find<weaponshoweronstore>()) {
        // The preview redraws the page it is itself set to, not the page passed to this method, so
        // the two have to agree for the new choice to appear.
        preview->ONSTRT();
    } else {
        log_debug("Weapon_Custom: the scene has no weapon preview to redraw");
    }
}

void Weapon_Custom::select_grenade(bool poison) {
    // Both labels are rewritten on each choice, so the mark moves from one grenade to the other.
    // Choosing poison puts the explosive offer on FRAG0_TXT and the selected text on FRAG1_TXT.
    if (FRAG0_TXT) FRAG0_TXT->set_text(poison ? offer_explosive : selected);
    if (FRAG1_TXT) FRAG1_TXT->set_text(poison ? selected : offer_poison);
    save().set(keys::grenade_kind, poison ? keys::poison_grenade : keys::fire_grenade);
}

}  // namespace razmgah
