/*
 * Runs the upgrade panels of the camp's buildings. start() writes the costs of the whole table on
 * the panels and shows those of the present level; update() copies the stocks from the save into
 * the counters and shows at most one upgrade button. step() checks those counters, pays, writes
 * the new level and the reward to the save, and then lets after_step() refresh the panel and the
 * building's look. The hall and the two kill buildings add a bar, `adds` or `fill`, which has to
 * reach 1 before offered() lets most of their buttons show.
 */
#include "camp/buildings.hpp"

#include "camp/camp_manager.hpp"
#include "fighter/player_movement.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

void stop(AudioSource* source) {
    if (source) source->stop();
}

// What a panel of costs says that the step gives.
std::string reward_text(const CampStep& step) {
    // A reward key goes before coins, the same choice that step() makes. A step with neither gives
    // an empty text, and write_costs() then leaves out the prefix too.
    if (step.reward.empty()) return step.coins > 0 ? std::to_string(step.coins) + " سکه" : "";
    if (step.reward.starts_with("rewcl")) return "رنگ تازه";
    if (step.reward.starts_with("rewwep")) return "سلاح تازه";
    if (step.reward.starts_with("banner")) return "پرچم اردوگاه";
    // Reached by "magicrew", the last reward of the magic building, and by a key with none of the
    // prefixes above.
    return "جایزه‌ی جادوگر";
}

// Writes a number on the panel's child of that name, and shows it only where it asks for something.
void write_cost(const SceneObject& panel, std::string_view part, int amount) {
    SceneObject* row = panel.find_below(part);
    if (!row) return;
    // A cost of 0 hides its row, in step with affordable(), which does not ask for such a cost.
    row->set_active(amount > 0);
    if (auto* text = row->get_in_children<Text>()) text->set_number(amount);
}

}  // namespace

IntKey camp_level_key(CampSite site) {
    switch (site) {
        case CampSite::hall: return keys::main_hall_level;
        case CampSite::blacksmith: return keys::blacksmith_level;
        case CampSite::tailor: return keys::tailor_level;
        case CampSite::hunter: return keys::hunter_level;
        case CampSite::magic: return keys::magic_camp_level;
    }
    // Reached only by a value outside the five enumerators. The switch has no default case, so a
    // compiler can warn when a new site has no key.
    return keys::main_hall_level;
}

bool fighter_present(const Scene& scene) {
    const SceneObject* fighter = scene.find_tagged(tags::player);
    // The tag alone is not enough: the tagged object must also carry playermovement.
    return fighter && fighter->get<playermovement>();
}

// Blacksmith, tailor, hunter and magic building: the costs in wood, cloth and stone, the hall's level asked for and
// the reward. The hall's levels are the highest that each building can reach under each hall level.
const std::array<CampStep, 8> blacksmith_camp::table{{
    {75, 50, 0, 1, 15},
    {150, 100, 0, 2, 0, "rewcl1"},
    {400, 150, 5, 3, 0, "rewcl2"},
    {600, 200, 20, 4, 50},
    {850, 400, 40, 6, 0, "rewcl3"},
    {1100, 650, 60, 7, 0, "rewcl4"},
    {1500, 900, 90, 7, 100},
    {2000, 1200, 180, 8, 0, "rewwep1"},
}};

// Wood and cloth are the blacksmith's swapped. The row's index is the level that the step starts
// from: row 2 takes the tailor from level 2 to 3 for 150 wood, 400 cloth and 5 stone, needs the
// hall at 3 and writes "rewcl11" as owned.
const std::array<CampStep, 8> tailor_camp::table{{
    {50, 75, 0, 1, 0, "rewcl9"},
    {100, 150, 0, 2, 0, "rewcl10"},
    {150, 400, 5, 3, 0, "rewcl11"},
    {200, 600, 20, 4, 0, "rewcl12"},
    {400, 850, 40, 5, 0, "rewcl13"},
    {650, 1100, 60, 7, 0, "rewcl14"},
    {900, 1500, 90, 7, 0, "rewcl15"},
    {1200, 2000, 180, 8, 0, "rewwep2"},
}};

// Row 0 is the step from level 1, as first_level() is 1, so seven rows reach level 8. The fourth
// column is 0 throughout, since the hall asks for the other buildings through `gates` instead. The
// steps from levels 2 and 4 give neither coins nor a reward.
const std::array<CampStep, 7> mainhall_camp::table{{
    {150, 150, 10, 0, 0, "rewcl5"},
    {400, 400, 30, 0, 0},
    {750, 750, 60, 0, 0, "rewcl6"},
    {1050, 1050, 120, 0, 0},
    {1650, 1650, 240, 0, 0, "rewcl7"},
    {1900, 1900, 480, 0, 0, "rewcl8"},
    {2150, 2150, 960, 0, 0, "banner6"},
}};

// Each level asked for is the highest that the building's own table allows under that hall level.
// At hall 5 the blacksmith stops at 4, because its step from 4 needs hall 6. ONSTART() compares
// for equality, so a change to a table's hall column must be matched here. The shares reach 1 only
// when all the asked buildings count: 3 x 0.35 = 1.05, while two of them give 0.7.
const std::array<mainhall_camp::Gate, 7> mainhall_camp::gates{{
    {{1, 1, -1, -1}, 0.5f, 0},
    {{2, 2, -1, -1}, 0.5f, 0},
    {{3, 3, 2, -1}, 0.35f, 0},
    {{4, 4, 3, -1}, 0.35f, 0},
    {{4, 5, 4, 2}, 0.25f, 0.26f},
    {{5, 5, 5, 4}, 0.25f, 0.26f},
    {{7, 7, 7, 6}, 0.25f, 0.26f},
}};

// The first two steps both need hall 3, so the hunter can stand at level 2 under it, which is what
// the hall's gate for level 3 asks.
const std::array<CampStep, 8> hunter_camp::table{{
    {25, 25, 0, 3, 15},
    {75, 75, 0, 3, 0, "rewcl16"},
    {150, 150, 0, 4, 0, "rewcl17"},
    {200, 200, 5, 5, 50},
    {400, 400, 20, 6, 0, "rewcl18"},
    {450, 450, 60, 7, 0, "rewcl19"},
    {500, 500, 120, 7, 100},
    {600, 600, 240, 8, 0, "rewwep3"},
}};

// The first step needs hall 5, which is why the hall's gates ask nothing of this building before
// level 5.
const std::array<CampStep, 8> magic_camp::table{{
    {15, 15, 5, 5, 15},
    {50, 50, 15, 5, 0, "rewcl20"},
    {100, 100, 45, 6, 0, "rewcl21"},
    {200, 200, 5, 6, 50},
    {400, 400, 20, 7, 0, "rewcl22"},
    {450, 450, 60, 7, 0, "rewcl23"},
    {500, 500, 120, 8, 0, "rewcl24"},
    {600, 600, 240, 8, 0, "magicrew"},
}};

// The texts keep the game's own spacing.
const std::array<KillChallenge, 7> hunter_camp::kills{{
    {20, "20 دشمن سپر دار بکش"},
    {25, "25 دشمن انتحاری را بکش"},
    {25, "25 تا دشمن تفنگدار بکش در جنگل خیال"},
    {50, "50 تا دشمن کماندار يا تفنگدار بکش در جنگل خیال"},
    {50, "50 تا دشمن بزرگ بکش"},
    {75, "75 تا دشمن بکش (غير از دشمنان  تفنگدار،کماندار و جادوگر)"},
    {250, "250 تا دشمن بکش"},
}};

// Entry 0 belongs to level 1, since the step from level 0 asks for no kills; seven entries
// therefore serve eight steps. The target is repeated inside the text, so the two have to change
// together.
const std::array<KillChallenge, 7> magic_camp::kills{{
    {10, "10 تا دشمن بزرگ بکش "},
    {30, "30 دشمن انتحاری را بکش"},
    {25, "25 تا دشمن جادوگر بکش "},
    {50, "50 تا دشمن جادوگر يا کماندار بکش در جنگل خیال"},
    {100, "100 تا دشمن  بکش"},
    {100, "100 تا دشمن بکش (غير از دشمنان  تفنگدار،کماندار و جادوگر)"},
    {350, "350 تا دشمن بکش"},
}};

// Read from the save on each call, so a second press of the same step finds the raised level and
// is refused.
int CampBuilding::level() const {
    return save().get(camp_level_key(site()));
}

// The costs come from constant tables and are written once, while the other two calls are repeated
// after each step.
void CampBuilding::start() {
    write_costs();
    materialneed();
    rewardshower();
}

void CampBuilding::write_costs() {
    const std::span<const CampStep> all = steps();
    for (std::size_t at = 0; at < all.size(); ++at) {
        // The table starts at first_level() but the panels are indexed by level: the hall's row 0
        // goes to matneed[1], the panel named matneedTO2.
        const SceneObject* panel = matneed[std::size_t(first_level()) + at];
        if (!panel) continue;
        const CampStep& step = all[at];
        write_cost(*panel, "Wood", step.wood);
        write_cost(*panel, "Cloth", step.cloth);
        write_cost(*panel, "Stone", step.stone);
        write_cost(*panel, "Hall", step.hall);
        if (SceneObject* gift = panel->find_below("Reward")) {
            const std::string what = reward_text(step);
            show_text(gift->get<Text>(), what.empty() ? what : "جایزه: " + what);
        }
        write_asks(*panel, first_level() + int(at));
    }
}

// affordable() judges by these copies and not by the save, so they have to be fresh before a step
// is pressed.
void CampBuilding::show_counts() {
    woodcounter = save().get(keys::wood);
    clotcounter = save().get(keys::cloth);
    stonecounter = save().get(keys::stone);
    hallcounter = save().get(keys::main_hall_level);
    show_number(wood, woodcounter);
    show_number(cloth, clotcounter);
    show_number(stone, stonecounter);
    show_number(mainhall, hallcounter);
}

void CampBuilding::update() {
    show_counts();
    // Only the button of the step from the present level is shown, and only while that step is offered.
    const int now = level();
    // offered() is virtual, and its overrides add the full bar to the range check. At top_level it
    // is false, so no button stays.
    const bool offer = offered(now);
    for (int from = 0; from < top_level; ++from) CAMPUPBTN[std::size_t(from)].set_active(offer && from == now);
}

void CampBuilding::materialneed() {
    const int now = level();
    show_number(SATH, now);
    // At first_level() itself neither branch runs, and the panels stay as they were.
    if (now > first_level() && now < top_level) {
        for (int from = 0; from < top_level; ++from) matneed[std::size_t(from)].set_active(from == now);
    } else if (now == top_level) {
        for (const Ref<SceneObject>& panel : matneed) panel.deactivate();
    }
}

void CampBuilding::rewardshower() {
    const int now = level();
    // The upper bound keeps the index below within `rew`, whose last entry is 7. At level 3 a
    // workshop marks entries 0 to 2, the hall entries 1 and 2.
    if (now <= first_level() || now > top_level) return;
    for (int from = first_level(); from < now; ++from) rew[std::size_t(from)].activate();
}

bool CampBuilding::affordable(const CampStep& step) const {
    // A cost of 0 is not asked for, so a stock gone negative somehow does not block it.
    return (step.wood == 0 || woodcounter >= step.wood) && (step.cloth == 0 || clotcounter >= step.cloth) &&
           (step.stone == 0 || stonecounter >= step.stone) && (step.hall == 0 || hallcounter >= step.hall);
}

void CampBuilding::step(int from) {
    const int at = from - first_level();
    const std::span<const CampStep> all = steps();
    // Tested before the cast to an unsigned index, where a negative value would turn huge.
    if (at < 0 || at >= int(all.size())) return;
    const CampStep& costs = all[std::size_t(at)];
    // A step from another level than the present one would lower the building, or pay its reward again.
    if (level() != from || !fighter_present(scene()) || !affordable(costs)) {
        // A refusal changes nothing in the save. Stopping the other sound keeps the two from
        // overlapping.
        play(NOTDONE);
        stop(DONE);
        return;
    }
    if (costs.wood > 0) save().add(keys::wood, -costs.wood);
    if (costs.cloth > 0) save().add(keys::cloth, -costs.cloth);
    if (costs.stone > 0) save().add(keys::stone, -costs.stone);
    // Written before after_step() and rewardshower(), which both read the level back from the
    // save.
    save().set(camp_level_key(site()), from + 1);
    // The step gives one or the other; coins beside a reward key would not be paid.
    if (!costs.reward.empty()) {
        save().set(TextKey(costs.reward), keys::owned);
    } else if (costs.coins > 0) {
        save().add(keys::coin, costs.coins);
    }
    play(DONE);
    stop(NOTDONE);
    after_step(from);
    rewardshower();
}

void CampBuilding::after_step(int /*from*/) {
    materialneed();
    // A scene without a manager has no look to replace, and the step still counts.
    if (auto* manager = scene().find<CAMPMANAGER>()) manager->reset(site());
}

void mainhall_camp::describe(Schema<mainhall_camp>& schema) {
    // Has to agree with first_level(): it decides which numbered fields and operations exist, here
    // LVL1TO2 to LVL7TO8.
    describe_building(schema, 1);
    schema.field("adds", &mainhall_camp::adds);
    schema.field("mainhall_LEVEL", &mainhall_camp::mainhall_LEVEL);
    schema.operation("ONSTART", &mainhall_camp::ONSTART);
}

void mainhall_camp::start() {
    // The hall has no step from level 0, so it is put at 1 before the base class reads the level.
    if (save().get(keys::main_hall_level) == 0) save().set(keys::main_hall_level, 1);
    CampBuilding::start();
}

void mainhall_camp::on_enable() {
    // The bar is worked out whenever the panel opens.
    if (save().get(keys::main_hall_level) == 0) save().set(keys::main_hall_level, 1);
    ONSTART();
}

void mainhall_camp::update() {
    CampBuilding::update();
    if (Image* bar = mainhall_LEVEL) bar->set_fill_amount(adds);
}

// Adds up the bar from zero, so repeated calls do not pile up. At hall 5, with the blacksmith at
// 4, tailor at 5, hunter at 4 and magic at 2, it gives 3 x 0.25 + 0.26 = 1.01; without the magic
// building it stays at 0.75. At top_level it remains 0.
void mainhall_camp::ONSTART() {
    adds = 0;
    const int now = level();
    if (now >= 1 && now < top_level) {
        static constexpr std::array<CampSite, 4> asked{CampSite::blacksmith, CampSite::tailor, CampSite::hunter,
                                                       CampSite::magic};
        const Gate& gate = gates[std::size_t(now - 1)];
        for (std::size_t which = 0; which < asked.size(); ++which) {
            if (gate.levels[which] < 0 || save().get(camp_level_key(asked[which])) != gate.levels[which]) continue;
            adds += asked[which] == CampSite::magic ? gate.magic : gate.each;
        }
    }
    materialneed();
}

void mainhall_camp::write_asks(const SceneObject& panel, int from) const {
    SceneObject* asks = panel.find_below("Asks");
    if (!asks || from < 1 || from >= top_level) return;
    // In the order of Gate::levels, as is `asked` in ONSTART(). The gate of level 3 lists 3, 3 and
    // 2 for the first three names and leaves out the last.
    static constexpr std::array<std::string_view, 4> names{"آهنگری", "خیاطی", "شکارگاه", "برج جادو"};
    const Gate& gate = gates[std::size_t(from - 1)];
    std::string text;
    for (std::size_t which = 0; which < names.size(); ++which) {
        if (gate.levels[which] < 0) continue;
        text += (text.empty() ? "" : "، ") + std::string(names[which]) + " " + std::to_string(gate.levels[which]);
    }
    show_text(asks->get_in_children<Text>(), "نیاز: " + text);
}

bool mainhall_camp::offered(int from) const {
    return CampBuilding::offered(from) && adds >= 1;
}

// Replaces the base version without calling it, so it resets the manager itself. The bar must be
// worked out again for the new level's gate, or the full bar of the last level would offer the
// next step at once.
void mainhall_camp::after_step(int from) {
    adds = 0;
    materialneed();
    ONSTART();
    auto* manager = scene().find<CAMPMANAGER>();
    if (manager && from == 1) manager->INCAMPEVENT();
    if (manager) manager->reset(site());
}

void KillCampBuilding::start() {
    // Read before the base start(), whose call to materialneed() already fills the bar from these
    // counts.
    for (int at = 1; at <= int(ch.size()); ++at) ch[std::size_t(at - 1)] = save().get(kills_key(at));
    CampBuilding::start();
}

void KillCampBuilding::set_fill(float value) {
    // Kills beyond the target give exactly 1, the value that offered() tests for.
    fill = clamp01(value);
    if (Image* bar = CH1_LEVEL) bar->set_fill_amount(fill);
}

void KillCampBuilding::materialneed() {
    const int now = level();
    show_number(SATH, now);
    const bool challenged = now >= 1 && now < top_level;
    // Writes the mark only the first time that a level's challenge is shown.
    if (challenged && save().get(shown_key(now)) != "a") save().set(shown_key(now), "a");
    if (now == 0 || now == top_level) killbar.deactivate();
    if (challenged) {
        const KillChallenge& challenge = challenges()[std::size_t(now - 1)];
        const int count = ch[std::size_t(now - 1)];
        killbar.activate();
        // With 30 kills of 50 the bar stands at 0.6 beside "30/50"; with 60 it stands at 1 and the
        // text stops at "50/50".
        set_fill(float(count) / float(challenge.target));
        show_text(CH1_COUNT,
                  std::to_string(std::min(count, challenge.target)) + "/" + std::to_string(challenge.target));
        show_text(pictxt, challenge.text);
        for (int from = 0; from < top_level; ++from) matneed[std::size_t(from)].set_active(from == now);
    } else if (now == top_level) {
        show_text(pictxt, last_level_text);
        for (const Ref<SceneObject>& panel : matneed) panel.deactivate();
    }
}

bool KillCampBuilding::offered(int from) const {
    // Level 0 has no challenge and so no fill, which would otherwise block the first step.
    if (from == 0) return true;
    return CampBuilding::offered(from) && fill >= 1;
}

void KillCampBuilding::after_step(int from) {
    // Cleared first, because the base version calls materialneed(), which sets the fill for the
    // new level. At top_level it sets none, and the 0 remains.
    set_fill(0);
    CampBuilding::after_step(from);
}

// Takes the level that a challenge belongs to; start() and materialneed() ask only for 1 to 7.
IntKey hunter_camp::kills_key(int building_level) const {
    return keys::hunter_challenge_kills(building_level);
}
TextKey hunter_camp::shown_key(int building_level) const {
    return keys::hunter_challenge_shown(building_level);
}
IntKey magic_camp::kills_key(int building_level) const {
    return keys::magic_challenge_kills(building_level);
}
TextKey magic_camp::shown_key(int building_level) const {
    return keys::magic_challenge_shown(building_level);
}

void magic_camp::start() {
    // The skills are granted only here, so a step that reaches level 3, 6 or 8 grants them at the next opening.
    const int now = level();
    // The tests add up rather than exclude one another: level 7 writes skills 1 to 4, and skill 5
    // waits for level 8. Each opening writes the same values again.
    if (now >= 3) save().set(keys::skill_reward(1), keys::owned);
    if (now >= 6) {
        for (int skill = 2; skill <= 4; ++skill) save().set(keys::skill_reward(skill), keys::owned);
    }
    if (now >= 8) save().set(keys::skill_reward(5), keys::owned);
    KillCampBuilding::start();
}

}  // namespace razmgah
