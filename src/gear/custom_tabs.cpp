/*
 * Runs a tab bar from tables: `describe` builds the content names of the buttons, panels and
 * operations, and each tab operation ends in one call of `choose`, which may reset the rig's pose
 * and then tints buttons and switches panels. The name tables are indexed by `Tab`, so their order
 * has to follow that enum. The chosen tab is not stored, and `start` leaves buttons and panels as
 * the scene has them until an operation runs.
 */
#include "gear/custom_tabs.hpp"

#include "platform/animation/animator.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/image.hpp"

namespace razmgah {
namespace {

constexpr Color chosen_colour = Color::bytes(14, 29, 10);
constexpr Color other_colour = Color::bytes(25, 28, 30);

constexpr const char* tab_names[CH_CUSTOM::count] = {"RISH", "HAIR",       "GOSH", "DAMAGH", "ABRO", "CHESHM",
                                                     "CAPE", "MAGICSTONE", "MS",   "DMP",    "PIS",  "SHAM"};
// The blunderbuss panel's name has a single P.
constexpr const char* panel_names[CH_CUSTOM::count] = {"RISHPANEL", "HAIRPANEL",   "GOSHPANEL", "DAMAGHPANEL",
                                                       "ABROPANEL", "CHESHMPANEL", "CAPEPANEL", "MAGICSTONEPANEL",
                                                       "MSPANEL",   "DMPANEL",     "PISPANEL",  "SHAMPANEL"};

struct TabOperation {
    const char* name;
    CH_CUSTOM::Tab tab;
    bool resets_pose;
};

constexpr TabOperation operations[] = {
    {"HAIRBTNSELECT", CH_CUSTOM::hair, true},
    {"RISHBTNSELECT", CH_CUSTOM::beard, true},
    {"GOSHBTNSELECT", CH_CUSTOM::ears, true},
    {"DAMAGHBTNSELECT", CH_CUSTOM::nose, true},
    {"ABROBTNSELECT", CH_CUSTOM::eyebrows, true},
    {"CHESHMBTNSELECT", CH_CUSTOM::eyes, true},
    {"CAPEBTNSELECT", CH_CUSTOM::cape, false},
    {"MAGICSTONEBTNSELECT", CH_CUSTOM::magic_stones, false},
    {"MAGICALSWORDBTNSELECT", CH_CUSTOM::magic_swords, false},
    {"DMPBTNSELECT", CH_CUSTOM::dmp, false},
    {"PISBTNSELECT", CH_CUSTOM::pistol, false},
    {"SHAMBTNSELECT", CH_CUSTOM::sham, false},
    // The gear screen reuses the first two slots for its cape and armour pages.
    {"PANELCHANGETOCAPE", CH_CUSTOM::cape, true},
    {"PANELCHANGETOARMOR", CH_CUSTOM::beard, true},
};

}  // namespace

void CH_CUSTOM::describe(Schema<CH_CUSTOM>& schema) {
    schema.field("PL_AN", &CH_CUSTOM::PL_AN);
    schema.field("gunsmith", &CH_CUSTOM::gunsmith);
    schema.field("PLAYER", &CH_CUSTOM::PLAYER);
    // Each accessor captures its own copy of `tab`, so it still reaches the right slot after the
    // loop has ended.
    for (std::size_t tab = 0; tab < count; ++tab) {
        schema.field_at<Ref<SceneObject>>(std::string(tab_names[tab]) + "_BTN",
                                          [tab](CH_CUSTOM& self) { return &self.buttons[tab]; });
    }
    for (std::size_t tab = 0; tab < count; ++tab) {
        schema.field_at<Ref<SceneObject>>(panel_names[tab], [tab](CH_CUSTOM& self) { return &self.panels[tab]; });
    }
    for (const TabOperation& operation : operations) {
        schema.operation(operation.name,
                         [operation](CH_CUSTOM& self) { self.choose(operation.tab, operation.resets_pose); });
    }
    schema.operation("vaznan", &CH_CUSTOM::vaznan);
}

void CH_CUSTOM::start() {
    if (PL_AN == "T") reset_pose();
}

void CH_CUSTOM::choose(Tab tab, bool resets_pose) {
    if (resets_pose && PL_AN == "T") reset_pose();
    // The fire-arm slots are touched only where the screen has them. An ordinary tab such as
    // `hair` (1) matches nothing from 9 to 11, so this call hides all three fire-arm panels.
    if (gunsmith == "t") tint(dmp, count, tab);
    // A fire-arm tab leaves no ordinary tab chosen.
    tint(0, ordinary_count, tab);
}

void CH_CUSTOM::vaznan() {
    reset_pose();
}

// SHIELD is cleared before IDLE is set, so that a SHIELD request still waiting does not compete
// with the idle pose. A rig without an animator is left alone.
void CH_CUSTOM::reset_pose() {
    if (auto* animator = PLAYER.component<Animator>()) {
        animator->reset_trigger("SHIELD");
        animator->set_trigger("IDLE");
    }
}

// Covers the slots from `first` up to but not including `end`; a `chosen` outside that range turns
// all of them off. A button without an image keeps its look, but its panel is still switched.
void CH_CUSTOM::tint(int first, int end, int chosen) {
    for (int tab = first; tab < end; ++tab) {
        if (auto* image = buttons[std::size_t(tab)].component<Image>()) {
            image->color = tab == chosen ? chosen_colour : other_colour;
        }
        panels[std::size_t(tab)].set_active(tab == chosen);
    }
}

}  // namespace razmgah
