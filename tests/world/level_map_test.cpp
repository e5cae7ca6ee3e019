/*
 * Stages the story map over a prepared save and checks what it shows and where its buttons lead. A
 * level opens by its key or its purchase, and also needs a scene to load, so the tests lay empty
 * scenes or take scenes away. Buttons are tried by touch, and several actions are also called
 * directly, to show that the action tests the lock itself. Leaving the map drops the checkpoint
 * holder, so that the next level begins at its own start. The save lasts from one stage to the
 * next within a test, so looped cases clear or reset what they wrote.
 */
#include "world/level_map.hpp"

#include "platform/content/content.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "support/hero_stage.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {
namespace {

constexpr Color red{1, 0, 0, 1};
// The map as the scene has it, with a way out through the loading screen.
constexpr const char* story_map = "[{use: loading_screen}, {use: fader}, {use: story_map}]";
// The same, with the checkpoint holder that a level left behind.
constexpr const char* story_map_after_a_level =
    "[{name: Holder, tag: GM, CHECKPOINTMNG: {lastcheckpoinpos: [40, 1]}}, {use: loading_screen}, {use: fader}, "
    "{use: story_map}]";

class LevelMap : public HeroStage {
protected:
    // Gives the game a scene of that name, as if the level had been laid.
    void lay(const std::string& scene) {
        // One fader is enough of a level here, as the tests only ask whether the scene exists and
        // whether it was loaded.
        engine.content().add_scene(scene, Node::parse("objects: [{use: fader}]", scene + ".yaml"));
    }
    // Takes the laid levels 30 and 31 away, as from a game that does not have them yet.
    void unlay_thirty_and_thirty_one() {
        engine.content().remove_scene("lvl30");
        engine.content().remove_scene("lvl31");
    }
    // The lock is an object of its own, named lvl and the id, which covers the button while it is
    // active.
    bool locked(std::string_view id) { return object("lvl" + std::string(id)).active(); }
};

TEST_F(LevelMap, LocksAndMarksFollowTheSaveAndTheScenesLaid) {
    unlay_thirty_and_thirty_one();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> keys;
        std::vector<std::string> laid;
        std::vector<std::string> open;  // every other level is locked
        std::vector<std::string> gone;  // branch locks and offers taken off
        std::vector<std::string> red;   // every other mark is not
    };
    // A case lists only what differs from a fresh save. Every level, mark and lock is compared in
    // each case, so something opening that is not listed fails too.
    const Case cases[] = {
        {"a fresh save opens level 1 alone", {}, {}, {"1"}, {}, {}},
        {"an unlocked level opens once it is laid", {{"level2", "unlocked"}}, {"lvl2s"}, {"1", "2"}, {}, {}},
        {"an unlocked level that is not laid stays shut",
         {{"level30", "unlocked"}, {"level31", "unlocked"}},
         {},
         {"1"},
         {},
         {}},
        {"a key of another value opens nothing", {{"level3", "t"}}, {"lvl3c"}, {"1"}, {}, {}},
        {"a side level has its own key",
         {{"level13s", "unlocked"}, {"level19s", "unlocked"}},
         {"lvl13side", "lvl19side"},
         {"1", "13s", "19s"},
         {},
         {}},
        {"a branch's first level loses its own lock by its key, under the branch lock",
         {{"level23B", "unlocked"}},
         {"lvl23B"},
         {"1", "23B"},
         {},
         {}},
        {"the branch purchase lifts the branch locks but not a level's own",
         {{"BUYLVL2", "t"}},
         {"lvl23B"},
         {"1"},
         {"lvl23Blvllock", "lvl23Rlvllock", "lvl23Glvllock", "levelbuy2"},
         {}},
        {"a bonus level opens by its purchase, not by a level key",
         {{"BUYLVL1", "t"}, {"level28", "unlocked"}},
         {"lvl16", "lvl28"},
         {"1", "16"},
         {"levelbuy1"},
         {}},
        {"very hard finishes are red",
         {{"dif1", "veryhard"}, {"dif25G", "veryhard"}, {"dif5", "---"}},
         {},
         {"1"},
         {},
         {"1", "25G"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [key, value] : c.keys) save().write(key, value);
        for (const std::string& scene : c.laid) lay(scene);
        stage(story_map);

        for (const StoryLevel& level : story_levels()) {
            SCOPED_TRACE(std::string(level.id));
            // The lock must be active exactly when the id is missing from the open list.
            EXPECT_EQ(locked(level.id), std::ranges::count(c.open, level.id) == 0);
            EXPECT_EQ(get<Image>("vh" + std::string(level.id)).color == red, std::ranges::count(c.red, level.id) == 1);
        }
        for (const char* shut :
             {"lvl23Blvllock", "lvl23Rlvllock", "lvl23Glvllock", "levelbuy1", "levelbuy2", "levelbuy3"}) {
            EXPECT_EQ(object(shut).active(), std::ranges::count(c.gone, shut) == 0) << shut;
        }
        // Clears this case's keys for the next one. The scenes stay laid, which does no harm to
        // the later cases: without its key or purchase a level stays locked.
        for (const auto& [key, value] : c.keys) save().write(key, std::string());
    }
}

TEST_F(LevelMap, ALevelButtonLeavesForItsOwnStartAndAShutOneForNothing) {
    unlay_thirty_and_thirty_one();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> keys;
        const char* scene;  // laid
        const char* id;
        bool leaves;
    };
    // Each condition is left out in turn: the level's key, its scene, and for 23B the branch
    // purchase. A null scene means that nothing is laid.
    const Case cases[] = {
        {"a locked level", {}, "lvl3c", "3", false},
        {"an open level that is not laid", {{"level30", "unlocked"}}, nullptr, "30", false},
        {"a branch's first level before the branch is bought", {{"level23B", "unlocked"}}, "lvl23B", "23B", false},
        {"the same once it is bought", {{"level23B", "unlocked"}, {"BUYLVL2", "t"}}, "lvl23B", "23B", true},
        {"a bonus level bought", {{"BUYLVL3", "t"}}, "lvl28", "28", true},
        {"an open level", {{"level2", "unlocked"}}, "lvl2s", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [key, value] : c.keys) save().write(key, value);
        if (c.scene) lay(c.scene);
        stage(story_map_after_a_level);
        const std::string button = "Level" + std::string(c.id);
        // Scrolled into view first, so that a missing touch point speaks of a lock and not of the
        // list's position.
        engine.ui().scroll_into_view(object(button));
        EXPECT_EQ(touch_point(button).has_value(), c.leaves);

        // Not even a call past the lock leaves.
        the<levelmanager>().play(c.id);
        run_frames(1);
        // The staged holder remembers a position at x = 40. It must go when the map is left, or
        // the level would begin there; a refused call must leave it in place.
        EXPECT_EQ(scene().find<CHECKPOINTMNG>() == nullptr, c.leaves);  // from its own start
        // Leaving goes through the fader and the loading screen, so the scene's name is read only
        // after four seconds. It is still "stage" if nothing was loaded.
        run(4);
        EXPECT_EQ(scene().name(), c.leaves ? c.scene : "stage");
        for (const auto& [key, value] : c.keys) save().write(key, std::string());
    }
}

TEST_F(LevelMap, TheBonusLevelsCostTheirPriceAndNeverOverdraw) {
    // Each offer is tried with exactly its price, which leaves 0 coins, and with one coin less,
    // which must leave the purse untouched. The refused try comes second, so all three offers are
    // unbought when the loop ends.
    const std::tuple<int, int, bool> purchases[] = {
        {1, 900, true}, {1, 899, false}, {2, 450, true}, {2, 449, false}, {3, 600, true}, {3, 599, false},
    };
    for (const auto& [offer, purse, sold] : purchases) {
        // Offer and purse in one number: 20449 is offer 2 with 449 coins.
        SCOPED_TRACE(offer * 10000 + purse);
        save().set(keys::coin, purse);
        // A purchase stays in the save, so the count and the flag are set back before each try.
        save().set(keys::levels_bought, 0);
        save().set(keys::bonus_level_bought(offer), false);
        stage(story_map);
        tap("BonusLevels");
        tap(numbered("Buy{}", offer));
        EXPECT_EQ(save().get(keys::bonus_level_bought(offer)), sold);
        EXPECT_EQ(coins(), sold ? 0 : purse);
        EXPECT_EQ(save().get(keys::levels_bought), sold ? 1 : 0);
        EXPECT_EQ(object("LevelBought").active(), sold);
        EXPECT_EQ(object("TooFewCoins").active(), !sold);
    }

    // Two touches in one frame: the second tests the coins that the first left.
    save().set(keys::coin, 1000);
    stage(story_map);
    tap("BonusLevels");
    // 1000 coins pay for either offer but not for both, which cost 450 and 600. The first leaves
    // 550, so the second must be refused, with no frame in between to refresh the panel.
    the<NewLevelBuy>().buy(2);
    the<NewLevelBuy>().buy(3);
    EXPECT_EQ(coins(), 550);
    EXPECT_TRUE(save().get(keys::bonus_level_bought(2)));
    EXPECT_FALSE(save().get(keys::bonus_level_bought(3)));
    run_frames(1);
    EXPECT_TRUE(object("Bought2").active());
    EXPECT_FALSE(object("Buy2").active());
    EXPECT_TRUE(object("Buy3").active());
}

TEST_F(LevelMap, ContinueLoadsTheRememberedLevelFromItsStart) {
    // Scene names do not simply follow from the keys: level2 loads lvl2s, and level13s loads
    // lvl13side. None of these levels is unlocked in the save, so being remembered is enough to
    // continue.
    const std::tuple<const char*, const char*> remembered[] = {
        {"level2", "lvl2s"}, {"level13s", "lvl13side"}, {"level23G", "lvl23G"}};
    for (const auto& [key, scene_name] : remembered) {
        SCOPED_TRACE(key);
        lay(scene_name);
        save().set(keys::level_to_continue, key);
        stage(story_map_after_a_level);
        EXPECT_EQ(the<continue_level>().levelload, scene_name);
        tap("Continue");
        // One frame is enough here, while a level button's way out is given four seconds.
        run_frames(1);
        EXPECT_EQ(scene().name(), scene_name);
        EXPECT_EQ(scene().find<CHECKPOINTMNG>(), nullptr);
    }
}

TEST_F(LevelMap, ContinueIsHiddenOrShutWhenItHasNothingToLoad) {
    unlay_thirty_and_thirty_one();
    stage(story_map);
    // With nothing remembered, the button and its lock are both hidden; a remembered level that
    // cannot be loaded shows the lock instead.
    EXPECT_FALSE(object("Continue").active());
    EXPECT_FALSE(object("ContinueLock").active());
    EXPECT_TRUE(object("CampLock").active());

    for (const char* key : {"level99", "level30"}) {  // no such level; a level not laid yet
        SCOPED_TRACE(key);
        save().set(keys::level_to_continue, key);
        stage(story_map);
        EXPECT_EQ(the<continue_level>().levelload, "");
        EXPECT_TRUE(object("ContinueLock").active());
        EXPECT_FALSE(touch_point("Continue"));
        // Called directly, past the lock, it must still load nothing.
        the<continue_level>().load();
        run_frames(1);
        EXPECT_EQ(scene().name(), "stage");
    }
}

TEST_F(LevelMap, TheCampOpensWithLevelEightOnceItIsLaid) {
    stage(story_map);  // level 8 still locked
    EXPECT_TRUE(object("CampLock").active());
    EXPECT_FALSE(touch_point("Camp"));

    save().set(keys::level("8"), keys::level_unlocked);
    stage(story_map);
    // Level 8 is open now, so only the missing scene can hold the camp back. The name is changed
    // after staging, and the next stage brings the map's own one back.
    the<continue_level>().camp_scene = "unlaid_camp";
    the<continue_level>().camp();
    run(4);
    EXPECT_EQ(scene().name(), "stage");

    stage(story_map);
    EXPECT_FALSE(object("CampLock").active());
    tap("Camp");
    run(4);
    EXPECT_EQ(scene().name(), "camp");
}

TEST_F(LevelMap, DifficultyIsChosenOnTheMapAndMarkedAtALevelsEnd) {
    const std::tuple<std::string_view, std::string_view> choices[] = {
        {"Easy", keys::difficulty_easy},
        {"Normal", keys::difficulty_normal},
        {"Hard", keys::difficulty_hard},
        {"Veryhard", keys::difficulty_very_hard},
    };
    // Each difficulty button has its own mark beneath it, looked up under the button because all
    // four share one name.
    const auto chosen = [this](std::string_view button) { return object(button).find_below("Chosen")->active(); };
    stage(story_map);
    EXPECT_TRUE(chosen("Normal"));  // nothing chosen yet plays as normal
    for (const auto& [button, value] : choices) {
        SCOPED_TRACE(button);
        tap(button);
        EXPECT_EQ(save().get(keys::difficulty), value);
        // Exactly one mark is shown after each tap, so the choice before it must lose its own.
        for (const auto& [other, _] : choices) EXPECT_EQ(chosen(other), other == button) << other;
    }

    // At a level's end only very hard leaves its mark.
    for (const auto& [button, value] : choices) {
        SCOPED_TRACE(button);
        save().set(keys::difficulty, value);
        // The levelname is the record's key itself, dif4, which is what level_record gives for
        // level 4.
        stage("[{Difficulty: {levelname: dif4}}]");
        the<Difficulty>().veryhardtick();
        EXPECT_EQ(save().get(keys::level_record("4")),
                  value == keys::difficulty_very_hard ? keys::finished_very_hard : "");
    }
    // A name too long to be a key marks nothing, and breaks nothing.
    save().set(keys::difficulty, keys::difficulty_very_hard);
    stage("[{Difficulty: {levelname: " + std::string(60, 'x') + "}}]");
    EXPECT_NO_THROW(the<Difficulty>().veryhardtick());
}

TEST_F(LevelMap, PeopleAppearAsTheLevelsThatBringThemOpen) {
    save().set(keys::level("2"), keys::level_unlocked);
    save().set(keys::level("18"), keys::level_unlocked);
    stage(story_map);
    tap("People");
    run_frames(1);
    for (int entry = 1; entry <= 16; ++entry) {
        SCOPED_TRACE(entry);
        // Level 18 is unlocked while most levels before it are not, so the lists have gaps: en11
        // to en13 show while en1 to en10 stay hidden. An entry follows its own level and not the
        // entries above it.
        EXPECT_EQ(object(numbered("ch{}", entry)).active(), entry <= 5);
        EXPECT_EQ(object(numbered("en{}", entry)).active(), entry >= 11 && entry <= 13);
    }
}

}  // namespace
}  // namespace razmgah
