// The map of the story's levels: their locks and marks, the continue and camp buttons, the three bonus levels for
// sale, the difficulty, and the page of the people met on the way.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/scene/binding.hpp"
#include "shell/keys/progress.hpp"
#include "shell/shops.hpp"

namespace razmgah {

class Image;
class Registry;

// A level of the story, in the order of the map.
struct StoryLevel {
    std::string_view id;     // "1", "13s", "23B": it names the level's keys and its objects on the map
    std::string_view scene;  // what the map and the continue button load
    int bonus = 0;           // 1 to 3 for the levels that are bought instead of won; 0 for the others
    bool branch = false;     // the first level of one of the three branches, which a purchase also opens

    TextKey unlock_key() const { return keys::level(id); }
    TextKey very_hard_key() const { return keys::level_record(id); }
};

inline constexpr int story_level_count = 41;
std::span<const StoryLevel> story_levels();
// The level whose `level` key that is ("level13s" is 13s's), if any.
const StoryLevel* story_level_by_key(std::string_view key);
// Whether the game has the level's scene yet.
bool level_is_laid(const Engine& engine, const StoryLevel& level);
// Whether it is unlocked by progress or by purchase. Level 1 always is.
bool level_is_open(const SaveStore& save, const StoryLevel& level);

// Offers the catalogue to content as the table "story_levels" (id, scene).
void add_level_map_tables(Registry& registry);

// Takes the locks off the open levels and marks in red those finished on very hard, once, when the map starts.
// A level whose scene is not in the game yet keeps its lock, whatever the save says. A field left unset is the object
// of its own name below this one ("lvl13s", "vh13s", "levelbuy2"), so that the map need not name all 88.
class levelmanager : public Component {
public:
    static void describe(Schema<levelmanager>& schema);

    void start() override;

    // Leaves for the level of that id, if it is open and laid: from its own start, through the loading screen.
    void play(const std::string& id);

    std::array<Ref<SceneObject>, story_level_count> locks;  // lvl<id>; level 1's shows only while it is not laid
    std::array<Ref<SceneObject>, 3> branch_locks;           // lvl23Blvllock, lvl23Rlvllock, lvl23Glvllock
    std::array<Ref<SceneObject>, 3> offers;                 // levelbuy1 to 3: the bonus levels on sale
    std::array<Ref<Image>, story_level_count> marks;        // vh<id>

private:
    void find_unset_by_name();
};

// The continue button, which loads the level last reached, and the way to the camp, which opens with level 8.
class continue_level : public Component {
public:
    static void describe(Schema<continue_level>& schema);

    void start() override;

    // Loads `levelload` at once, without the loading screen, from the level's own start.
    void load();
    // Leaves for the camp, once it is open.
    void camp();

    std::string levelname;  // the `level` key that the continue button remembers
    std::string levelload;  // its scene; empty when it names no level that the game has
    Ref<SceneObject> button_continue;
    Ref<SceneObject> camp_btn;       // carries the camp's Button
    Ref<SceneObject> camp_lock;      // lies over it while it is shut
    Ref<SceneObject> continue_lock;  // lies over the continue button while its level is not in the game yet
    std::string camp_scene = "camp";

private:
    bool camp_open() const;
};

// Sells the three bonus levels.
class NewLevelBuy : public StoreMain {
public:
    struct Offer {
        int price;
        FlagKey bought;
    };
    static const std::array<Offer, 3> offers;

    static void describe(Schema<NewLevelBuy>& schema);

    void update() override;

    // The operations lvl1, lvl2 and lvl3.
    void buy(int offer);

    std::array<Ref<SceneObject>, 3> buy_buttons;  // lvl<k>buy
    std::array<Ref<SceneObject>, 3> bought;       // lvl<k>bought
};

// Chooses how hard the story levels are, and in a level marks it finished on very hard.
class Difficulty : public Component {
public:
    static void describe(Schema<Difficulty>& schema);

    void start() override { show_choice(); }

    void choose(std::string_view difficulty);
    // Called when the level is finished.
    void veryhardtick();

    std::string levelname;                   // the very-hard key of the level that this sits in, as "dif5"
    std::array<Ref<SceneObject>, 4> chosen;  // easy to very hard: shown on the button of the current choice

private:
    void show_choice();
};

// Shows the entries of the page of people and foes as the levels that bring them in open.
class biomanager : public Component {
public:
    static void describe(Schema<biomanager>& schema);

    void update() override;

    std::array<Ref<SceneObject>, 16> people;  // ch1 to ch16
    std::array<Ref<SceneObject>, 16> foes;    // en1 to en16
};

}  // namespace razmgah
