/*
 * Dresses the camp from the save. start() spawns a look for each building by its level, shows the
 * decoration chosen for each place and the banners owned, and counts the lit orbs. Afterwards a
 * building's panel calls reset() once a step is paid, and the hall's first step also calls
 * INCAMPEVENT(). The per-building arrays and site_names share one index, the value of CampSite, so
 * their order must follow that enum.
 */
#include "camp/camp_manager.hpp"

#include <algorithm>

#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/progress.hpp"

namespace razmgah {
namespace {

// `tag` is looked up in the scene by level_up(); the other six are the names under which
// describe() binds a building's fields and operations, so content has to spell them the same way.
struct SiteNames {
    std::string_view tag, shown, parent, level, looks, level_up, reset;
};

// By site: the tag that each building's look carries, and the names of its fields and operations.
constexpr std::array<SiteNames, CAMPMANAGER::sites> site_names{{
    {"hall", "halltag", "parenthall", "MAINHALL", "MAINHALLCAMP", "CAMPLVLUPHALL", "CAMP_RESETHALL"},
    {"ahangar", "ahangartag", "parentahangar", "BLACKSMITH", "AHANGARCAMP", "CAMPLVLUPAHANGAR", "CAMP_RESETBLACKSMITH"},
    {"khayat", "khayattag", "parentkhayat", "Tailor", "KHAYATCAMP", "CAMPLVLUPKHAYAT", "CAMP_RESETKHAYAT"},
    {"hunter", "huntertag", "parenthunter", "HUNTER", "HUNTERCAMP", "CAMPLVLUPHUNTER", "CAMP_RESETHUNTER"},
    {"magic", "magictag", "parentmagic", "MAGIC", "MAGICCAMP", "CAMPLVLUPMAGIC", "CAMP_RESETMAGIC"},
}};

constexpr Color lit_orb{1, 1, 1, 1};
constexpr Color lit_reward = Color::bytes(248, 136, 85);

// Colours whichever of the two components the object carries, or both; a missing object is passed
// over.
void paint(SceneObject* object, Color colour) {
    if (!object) return;
    if (auto* sprite = object->get<SpriteRenderer>()) sprite->color = colour;
    if (auto* image = object->get<Image>()) image->color = colour;
}

}  // namespace

void CAMPMANAGER::describe(Schema<CAMPMANAGER>& schema) {
    for (std::size_t at = 0; at < site_names.size(); ++at) {
        const SiteNames& names = site_names[at];
        const auto site = CampSite(at);
        schema.field_at<Ref<SceneObject>>(names.shown, [at](CAMPMANAGER& self) { return &self.shown[at]; });
        schema.field_at<Ref<SceneObject>>(names.parent, [at](CAMPMANAGER& self) { return &self.parents[at]; });
        schema.field_at<int>(names.level, [at](CAMPMANAGER& self) { return &self.levels[at]; });
        schema.field_at<std::vector<Template>>(names.looks, [at](CAMPMANAGER& self) { return &self.looks[at]; });
        schema.operation(names.level_up, [site](CAMPMANAGER& self) { self.level_up(site); });
        schema.operation(names.reset, [site](CAMPMANAGER& self) { self.reset(site); });
    }
    for (int place = 1; place <= 3; ++place) {
        for (int choice = 0; choice < choices; ++choice) {
            // The place is counted from 1 in the name but from 0 in the array: "tazinpl2_0" is
            // places[1][0].
            schema.field_at<Ref<SceneObject>>(numbered("tazinpl{}_", place) + std::to_string(choice),
                                              [place, choice](CAMPMANAGER& self) {
                                                  return &self.places[std::size_t(place - 1)][std::size_t(choice)];
                                              });
        }
        schema.operation(numbered("CAMP_TAZINPLACE{}", place), [place](CAMPMANAGER& self) { self.show_place(place); });
    }
    // The orbs are numbered from 0 and the banners from 1, as INCAMPEVENT() and show_banners()
    // count them.
    schema.fields("ball{}", &CAMPMANAGER::balls, 0);
    schema.field("reward", &CAMPMANAGER::reward);
    schema.field("kavehwin", &CAMPMANAGER::kavehwin);
    schema.field("yavarwin", &CAMPMANAGER::yavarwin);
    schema.fields("campbanner{}", &CAMPMANAGER::banners, 1);
    schema.field("wincard", &CAMPMANAGER::wincard);
    schema.field("losecard", &CAMPMANAGER::losecard);
    schema.field("a", &CAMPMANAGER::a);
    schema.operation("CAMPLVLSTART", &CAMPMANAGER::CAMPLVLSTART);
    schema.operation("INCAMPEVENT", &CAMPMANAGER::INCAMPEVENT);
}

void CAMPMANAGER::start() {
    // The hall stands at level 1 from the first visit on, whether or not its panel has been opened yet: else the
    // workshops' first steps would be refused with no word of why.
    if (save().get(keys::main_hall_level) == 0) save().set(keys::main_hall_level, 1);
    // Comes after the hall's level is settled, since it picks each look by the saved level.
    CAMPLVLSTART();
    for (int place = 1; place <= 3; ++place) show_place(place);
    show_banners();
    INCAMPEVENT();
}

void CAMPMANAGER::CAMPLVLSTART() {
    for (std::size_t at = 0; at < sites; ++at) level_up(CampSite(at));
}

// Spawns the look for the saved level and records it in `shown`, but does not remove the one
// before; reset() does that.
void CAMPMANAGER::level_up(CampSite site) {
    const auto at = std::size_t(site);
    levels[at] = save().get(camp_level_key(site));
    // A level beyond the looks drawn shows the nearest one.
    const std::vector<Template>& drawn = looks[at];
    SceneObject* copy = nullptr;
    // An empty list would give the clamp below an upper bound of -1, under its lower one.
    if (!drawn.empty()) {
        // With five looks, level 8 shows index 4, the last of them.
        const auto look = std::size_t(std::clamp(levels[at], 0, int(drawn.size()) - 1));
        // Without a parent the look is placed at a default Vec2.
        const Vec2 where = parents[at] ? parents[at]->world_position() : Vec2{};
        copy = scene().spawn(drawn[look], where);
    }
    // The look is found by its tag; one that carries none is kept as it is.
    SceneObject* tagged = scene().find_tagged(site_names[at].tag);
    shown[at] = tagged ? tagged : copy;
}

void CAMPMANAGER::reset(CampSite site) {
    // Has to come first: level_up() overwrites `shown`, and the old look could then no longer be
    // reached through it.
    shown[std::size_t(site)].deactivate();
    level_up(site);
}

// Safe to repeat, as when the hall leaves level 1: the count starts again from 0 and the same
// values are written.
void CAMPMANAGER::INCAMPEVENT() {
    wincard = save().get(keys::card_duels_won);
    losecard = save().get(keys::card_duels_lost);
    show_number(kavehwin, wincard);
    show_number(yavarwin, losecard);
    a = 0;
    for (int orb = 0; orb < orbs; ++orb) {
        // An unlit orb keeps the colour it has and is not counted.
        if (!save().get(keys::secret_orb_lit(orb))) continue;
        paint(balls[std::size_t(orb)], lit_orb);
        ++a;
    }
    // One unlit orb is enough to hold back both the reward's colour and the saved flag.
    if (a < orbs) return;
    paint(reward, lit_reward);
    save().set(keys::secret_weapon_reward, true);
}

void CAMPMANAGER::show_place(int place) {
    if (place < 1 || place > 3) return;
    const int choice = save().get(keys::placed_decoration(place));
    // A saved choice out of range leaves the place as it is, instead of hiding all its
    // decorations.
    if (choice < 0 || choice >= choices) return;
    const auto& objects = places[std::size_t(place - 1)];
    // Exactly one decoration ends up active: choice 0 at place 1 activates places[0][0] and hides
    // the rest of that row.
    for (int each = 0; each < choices; ++each) objects[std::size_t(each)].set_active(each == choice);
}

void CAMPMANAGER::show_banners() {
    for (int banner = 1; banner <= camp_banners; ++banner) {
        // Banners are only ever switched on here; one not owned keeps the state it had.
        if (save().get(keys::camp_banner(banner)) == keys::owned) banners[std::size_t(banner - 1)].activate();
    }
}

}  // namespace razmgah
