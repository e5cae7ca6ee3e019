/*
 * Holds the table of story levels and runs the menus around it: the map, the continue and camp
 * buttons, the store of bonus levels, the choice of difficulty and the gallery of people and foes.
 * A level's place in the table is its index in the map's arrays, and its id forms the names of its
 * fields. The menus meet in the save: the store writes the purchases that the map reads, and
 * unlocked levels open both the map and the gallery. A level's scene must also be present in the
 * content before the map or the continue button will load it.
 */
#include "world/level_map.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/scene_change.hpp"
#include "shell/widgets.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {

namespace {

// In map order. There is no level 27.
constexpr std::array<StoryLevel, story_level_count> catalogue{{
    {"1", "lvl1"},
    {"2", "lvl2s"},
    {"3", "lvl3c"},
    {"4", "lvl4"},
    {"5", "lvl5"},
    {"6", "lvl6"},
    {"7", "lvl7"},
    {"8", "lvl8"},
    {"9", "lvl9"},
    {"10", "lvl10"},
    {"11", "lvl11"},
    {"12", "lvl12"},
    {"13", "lvl13"},
    {"13s", "lvl13side"},
    {"14", "lvl14"},
    {"15", "lvl15"},
    {"16", "lvl16", 1},
    {"17", "lvl17"},
    {"18", "lvl18"},
    {"19", "lvl19"},
    {"19s", "lvl19side"},
    {"20", "lvl20"},
    {"21", "lvl21"},
    {"22", "lvl22"},
    {"23B", "lvl23B", 0, true},
    {"24B", "lvl24B"},
    {"25B", "lvl25B"},
    {"23R", "lvl23R", 0, true},
    {"24R", "lvl24R"},
    {"25R", "lvl25R"},
    {"23G", "lvl23G", 0, true},
    {"24G", "lvl24G"},
    {"25G", "lvl25G"},
    {"26G", "lvl26G"},
    {"28", "lvl28", 3},
    {"29", "lvl29"},
    {"30", "lvl30"},
    {"31", "lvl31"},
    {"32", "lvl32"},
    {"33", "lvl33"},
    {"34", "lvl34"},
}};

// The bonus entry that opens the three branches.
constexpr int branch_offer = 2;

// Takes the distance from the start of the table, so the argument must be a reference to an
// element of catalogue and not a copy.
int index_of(const StoryLevel& level) {
    return int(&level - catalogue.data());
}

// Ids are compared letter for letter, case included. The pointer leads into the static table and
// stays valid.
const StoryLevel* story_level_by_id(std::string_view id) {
    const auto* found = std::ranges::find(catalogue, id, &StoryLevel::id);
    return found == catalogue.end() ? nullptr : found;
}

// The level's lock, of those that content names "lvl<id>".
std::string lock_name(const StoryLevel& level) {
    return "lvl" + std::string(level.id);
}

// Of the first level of branch 0 to 2 (blue, red, green).
std::string branch_lock_name(int branch) {
    // The letter is picked straight from the literal, so the branch must be 0 to 2: 1 gives
    // "lvl23Rlvllock".
    return std::string("lvl23") + "BRG"[branch] + "lvllock";
}

std::vector<TableRow> level_rows() {
    std::vector<TableRow> rows;
    for (const StoryLevel& level : catalogue) {
        rows.push_back({{"id", std::string(level.id)}, {"scene", std::string(level.scene)}});
    }
    return rows;
}

// The map's pages name their many objects as the fields that hold them; a field left unset takes the object so named.
template <class T>
void find_below_if_unset(const SceneObject& root, Ref<T>& field, const std::string& name) {
    if (field) return;
    SceneObject* found = root.find_below(name);
    if (!found) return;
    // An object field takes the found object itself, and any other type takes that object's
    // component of the type.
    if constexpr (std::is_same_v<T, SceneObject>) {
        field = found;
    } else {
        field = found->get<T>();
    }
}

// From the level's own start: a surviving checkpoint holder would put the player on another level's checkpoint.
void forget_checkpoint(const Scene& scene) {
    if (auto* holder = CHECKPOINTMNG::instance(scene)) holder->destroyer();
}

}  // namespace

std::span<const StoryLevel> story_levels() {
    return catalogue;
}

const StoryLevel* story_level_by_key(std::string_view key) {
    // The key of an empty id is the prefix alone, so what follows it in a full key is the level's
    // id. A key without the prefix, or with an id that is not in the table, gives null.
    static constexpr TextKey prefix = keys::level("");
    if (!key.starts_with(prefix.name())) return nullptr;
    return story_level_by_id(key.substr(prefix.name().size()));
}

// A level can be listed in the table while the content has no scene for it, so being laid is
// tested apart from being open.
bool level_is_laid(const Engine& engine, const StoryLevel& level) {
    return engine.content().resolve_scene(level.scene) != nullptr;
}

bool level_is_open(const SaveStore& save, const StoryLevel& level) {
    // The first level needs no key, so that a new save has somewhere to begin.
    if (index_of(level) == 0) return true;
    // A bonus level looks only at its purchase and ignores its unlock key: level 16 asks for bonus
    // 1 and level 28 for bonus 3.
    if (level.bonus != 0) return save.get(keys::bonus_level_bought(level.bonus));
    return save.get(level.unlock_key()) == keys::level_unlocked;
}

void add_level_map_tables(Registry& registry) {
    registry.add_table("story_levels", level_rows);
}

void levelmanager::describe(Schema<levelmanager>& schema) {
    for (const StoryLevel& level : catalogue) {
        const int i = index_of(level);
        // Level 13s gets the fields "lvl13s" and "vh13s". The operations capture the index by
        // value, as i ends with each turn of the loop.
        schema.field_at<Ref<SceneObject>>(lock_name(level), [i](levelmanager& self) { return &self.locks[i]; });
        schema.field_at<Ref<Image>>("vh" + std::string(level.id), [i](levelmanager& self) { return &self.marks[i]; });
    }
    for (int branch = 0; branch < 3; ++branch) {
        schema.field_at<Ref<SceneObject>>(branch_lock_name(branch),
                                          [branch](levelmanager& self) { return &self.branch_locks[branch]; });
    }
    // Names count from 1 and the array from 0, so levelbuy1 is offers[0].
    schema.fields("levelbuy{}", &levelmanager::offers, 1);
    schema.operation("play", &levelmanager::play);
}

// Looks for the same names that describe registers, so a change of name has to be made in both.
void levelmanager::find_unset_by_name() {
    const auto find = [this](auto& field, const std::string& name) { find_below_if_unset(object(), field, name); };
    for (const StoryLevel& level : catalogue) {
        find(locks[index_of(level)], lock_name(level));
        find(marks[index_of(level)], "vh" + std::string(level.id));
    }
    for (int branch = 0; branch < int(branch_locks.size()); ++branch) {
        find(branch_locks[branch], branch_lock_name(branch));
    }
    for (int offer = 0; offer < int(offers.size()); ++offer) find(offers[offer], numbered("levelbuy{}", offer + 1));
}

void levelmanager::start() {
    // Has to come first, because the loops below act on the references it fills.
    find_unset_by_name();
    for (const StoryLevel& level : catalogue) {
        const int i = index_of(level);
        // A level that is open but not laid keeps its lock, since play would refuse it.
        if (level_is_open(save(), level) && level_is_laid(engine(), level)) locks[i].deactivate();
        // The mark turns red for a level whose key holds the value that Difficulty::veryhardtick
        // writes.
        if (save().get(level.very_hard_key()) == keys::finished_very_hard && marks[i]) {
            marks[i]->color = Color{1, 0, 0, 1};
        }
    }
    for (int offer = 1; offer <= int(offers.size()); ++offer) {
        if (!save().get(keys::bonus_level_bought(offer))) continue;
        offers[offer - 1].deactivate();
        // No level in the table has bonus 2, so this offer opens nothing through level_is_open. It
        // takes off the three branch locks here, and play asks for it again.
        if (offer == branch_offer) set_all_active(branch_locks, false);
    }
}

void levelmanager::play(const std::string& id) {
    const StoryLevel* level = story_level_by_id(id);
    // The locks are only pictures set at start, so the conditions are tested again here. An
    // unknown id does nothing.
    if (!level || !level_is_open(save(), *level) || !level_is_laid(engine(), *level)) return;
    // The first level of a branch, such as 23B, needs both its own unlock and the branch offer.
    // Those after it, such as 24B, need only their unlock.
    if (level->branch && !save().get(keys::bonus_level_bought(branch_offer))) return;
    forget_checkpoint(scene());
    if (auto* fader = scene().find<SceneFader>()) fader->fadeto(std::string(level->scene));
}

void continue_level::describe(Schema<continue_level>& schema) {
    schema.field("levelname", &continue_level::levelname);
    schema.field("levelload", &continue_level::levelload);
    schema.field("button_continue", &continue_level::button_continue);
    schema.field("camp_btn", &continue_level::camp_btn);
    schema.field("camp_lock", &continue_level::camp_lock);
    schema.field("continue_lock", &continue_level::continue_lock);
    schema.field("camp_scene", &continue_level::camp_scene);
    schema.operation("load", &continue_level::load);
    schema.operation("camp", &continue_level::camp);
}

// Asked by both start and camp, so that the button and the scene change follow the same rule:
// level 8 is unlocked and the camp's scene is in the content.
bool continue_level::camp_open() const {
    return save().get(keys::level("8")) == keys::level_unlocked && engine().content().resolve_scene(camp_scene);
}

void continue_level::start() {
    // While the camp is shut nothing is changed, and the button and lock stay as the scene laid
    // them.
    if (camp_open()) {
        if (auto* button = camp_btn ? camp_btn->get<Button>() : nullptr) button->interactable = true;
        camp_lock.deactivate();
    }
    levelname = save().get(keys::level_to_continue);
    button_continue.set_active(save().has(keys::level_to_continue));
    const StoryLevel* level = story_level_by_key(levelname);
    // An unknown key or a level without a scene leaves this empty, which makes load do nothing.
    // The lock below then shows over the button, but only if a level to continue was saved.
    levelload = level && level_is_laid(engine(), *level) ? std::string(level->scene) : "";
    continue_lock.set_active(save().has(keys::level_to_continue) && levelload.empty());
}

void continue_level::load() {
    if (levelload.empty()) return;
    forget_checkpoint(scene());
    engine().scenes().load(levelload);
}

void continue_level::camp() {
    if (!camp_open()) return;
    if (auto* fader = scene().find<SceneFader>()) fader->fadeto(camp_scene);
}

// Offer n is the entry at n - 1, and its number is also that of its bonus key. The second, at 450,
// is the one that opens the branches.
const std::array<NewLevelBuy::Offer, 3> NewLevelBuy::offers{{
    {900, keys::bonus_level_bought(1)},
    {450, keys::bonus_level_bought(2)},
    {600, keys::bonus_level_bought(3)},
}};

void NewLevelBuy::describe(Schema<NewLevelBuy>& schema) {
    describe_store(schema);
    schema.fields("lvl{}buy", &NewLevelBuy::buy_buttons, 1);
    schema.fields("lvl{}bought", &NewLevelBuy::bought, 1);
    for (int offer = 1; offer <= int(offers.size()); ++offer) {
        schema.operation(numbered("lvl{}", offer), [offer](NewLevelBuy& self) { self.buy(offer); });
    }
}

// Reads the purchases on each update, so a new one and those of earlier visits show in the same
// way and buy need not touch the buttons.
void NewLevelBuy::update() {
    StoreMain::update();
    for (int i = 0; i < int(offers.size()); ++i) {
        if (!save().get(offers[i].bought)) continue;
        bought[i].activate();
        buy_buttons[i].deactivate();
    }
}

void NewLevelBuy::buy(int offer) {
    // Offers count from 1, and at throws for a number outside 1 to 3 where a plain index would
    // read past the table.
    const Offer& sold = offers.at(offer - 1);
    // The base tests the price against the coins kept now, so that a second touch in the same frame cannot overdraw.
    if (purchase(sold.price, keys::levels_bought)) save().set(sold.bought, true);
}

void Difficulty::describe(Schema<Difficulty>& schema) {
    schema.field("levelname", &Difficulty::levelname);
    schema.fields("chosen{}", &Difficulty::chosen, 1);
    static constexpr std::pair<std::string_view, std::string_view> choices[] = {
        {"Easy", keys::difficulty_easy},
        {"Normal", keys::difficulty_normal},
        {"Hard", keys::difficulty_hard},
        {"Veryhard", keys::difficulty_very_hard},
    };
    for (const auto& [name, value] : choices) {
        schema.operation(name, [value](Difficulty& self) { self.choose(value); });
    }
    schema.operation("veryhardtick", &Difficulty::veryhardtick);
}

void Difficulty::choose(std::string_view difficulty) {
    // Saved first, because show_choice reads the choice back from the save.
    save().set(keys::difficulty, difficulty);
    show_choice();
}

void Difficulty::show_choice() {
    static constexpr std::string_view order[] = {keys::difficulty_easy, keys::difficulty_normal, keys::difficulty_hard,
                                                 keys::difficulty_very_hard};
    const std::string& current = save().get(keys::difficulty);
    // Nothing chosen yet plays as normal.
    const auto* at = std::ranges::find(order, current.empty() ? keys::difficulty_normal : std::string_view(current));
    // With hard stored, the match is at position 2 and chosen[2] alone is turned on. A stored
    // value that is none of the four gives position 4, which is the place of no choice.
    for (int i = 0; i < int(chosen.size()); ++i) chosen[i].set_active(at - std::begin(order) == i);
}

void Difficulty::veryhardtick() {
    // A name that cannot be a key marks nothing.
    const bool named = !levelname.empty() && levelname.size() <= TextKey::most_letters;
    // Nothing is cleared at the other difficulties, so finishing the level again on an easier one
    // keeps the mark.
    if (save().get(keys::difficulty) == keys::difficulty_very_hard && named) {
        save().set(TextKey(levelname), keys::finished_very_hard);
    }
}

namespace {

struct Introduction {
    std::string_view level;  // the `level` key's id
    std::vector<int> people, foes;
};

// The numbers are those of the ch and en fields, counted from 1, and either list may be empty. The
// levels left out introduce nobody.
const Introduction introductions[] = {
    {"2", {1, 2, 3, 4, 5}, {}}, {"3", {6, 7, 8, 9}, {}},  {"4", {}, {1, 2, 3}},
    {"5", {10}, {4}},           {"8", {11}, {}},          {"9", {12}, {5}},
    {"10", {}, {6, 7}},         {"11", {13}, {8}},        {"12", {}, {9}},
    {"13s", {14}, {}},          {"14", {15}, {}},         {"15", {}, {10}},
    {"17", {16}, {}},           {"18", {}, {11, 12, 13}}, {"20", {}, {14}},
};

}  // namespace

void biomanager::describe(Schema<biomanager>& schema) {
    schema.fields("ch{}", &biomanager::people, 1);
    schema.fields("en{}", &biomanager::foes, 1);
}

void biomanager::start() {
    // One loop fills both lists by the length of people, so foes needs at least as many places.
    for (int entry = 1; entry <= int(people.size()); ++entry) {
        find_below_if_unset(object(), people[entry - 1], numbered("ch{}", entry));
        find_below_if_unset(object(), foes[entry - 1], numbered("en{}", entry));
    }
}

// Only turns entries on, so those of levels still shut stay as the scene laid them. Once level 5
// is unlocked, person 10 and foe 4 appear, which are people[9] and foes[3].
void biomanager::update() {
    for (const Introduction& introduction : introductions) {
        if (save().get(keys::level(introduction.level)) != keys::level_unlocked) continue;
        for (const int person : introduction.people) people[person - 1].activate();
        for (const int foe : introduction.foes) foes[foe - 1].activate();
    }
}

}  // namespace razmgah
