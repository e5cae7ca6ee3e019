// The camp's buildings: what a step costs, asks for and gives, which buttons and panels the level shows, the main
// hall's bar, the kill challenges of the hunter and the magic building, and the looks the camp puts up.

#include "camp/buildings.hpp"
#include "camp/camp_manager.hpp"
#include "camp/challenge_kills.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// A panel of `type` with every button, mark and panel of its own, a fighter, and a camp that puts up a look of each
// level for every building.
class CampBuildings : public Stage {
protected:
    // Puts up a fresh scene around one panel, as a text of objects and fields. The save is left as
    // it stands, so a test may write levels before the call, for the panel to find as it opens, or
    // after it. The main hall is opened with a first_level of 1, since it has no step from 0.
    void open(const std::string& type, int first_level = 0, const std::string& extra_fields = "",
              bool with_fighter = true) {
        static constexpr std::array<std::string_view, 5> tags{"hall", "ahangar", "khayat", "hunter", "magic"};
        // Tests call open several times, but the 45 looks (five buildings, levels 0 to 8) are
        // added once for a fixture. A look is named by building and level, as ahangar3, and tagged
        // by the building alone, which look_of and the count of hidden looks rely on.
        if (!looks_added_) {
            for (std::string_view tag : tags) {
                for (int level = 0; level <= 8; ++level) {
                    add_templates(std::string(tag) + std::to_string(level) + ": {tag: " + std::string(tag) + "}");
                }
            }
            looks_added_ = true;
        }
        std::string fields = "SATH: Level, DONE: Done, NOTDONE: NotDone";
        std::string objects =
            "{name: Level, Text: {}}, {name: Done, AudioSource: {}}, {name: NotDone, AudioSource: {}}, "
            "{name: Ask, Text: {}}, {name: Bar, Image: {}}";
        // Fields that belong to some panels and not to others: the two with challenges write their
        // request into Ask, and the main hall has a bar to fill.
        if (type == "hunter_camp" || type == "magic_camp") fields += ", pictxt: Ask";
        if (type == "mainhall_camp") fields += ", mainhall_LEVEL: Bar";
        // The step from a level goes with the button and the mark of that number but with the cost
        // panel of the next: step 2 has CAMPUPBTN2, rew2 and matneedTO3.
        for (int from = first_level; from < 8; ++from) {
            const std::string button = "CAMPUPBTN" + std::to_string(from), mark = "rew" + std::to_string(from),
                              panel = "matneedTO" + std::to_string(from + 1);
            fields += ", " + button + ": " + button + ", " + mark + ": " + mark + ", " + panel + ": " + panel;
            // Buttons and marks begin hidden and one cost panel begins shown, the one for the
            // first step. So a button or mark that a test finds shown was switched on by the code
            // under test.
            objects += ", {name: " + button + ", active: false}, {name: " + mark + ", active: false}, {name: " + panel +
                       ", active: " + (from == first_level ? "true" : "false") +
                       ", children: [{name: Wood, children: [{Text: {}}]}, {name: Stone, children: [{Text: {}}]}]}";
        }
        std::string manager = "{name: Camp, CAMPMANAGER: {";
        static constexpr std::array<std::string_view, 5> arrays{"MAINHALLCAMP", "AHANGARCAMP", "KHAYATCAMP",
                                                                "HUNTERCAMP", "MAGICCAMP"};
        // The names in arrays stand in the same order as those in tags, since one index pairs
        // them. Each list runs from level 0 to 8, so that the place in it is the level.
        for (std::size_t site = 0; site < tags.size(); ++site) {
            manager += std::string(site ? ", " : "") + std::string(arrays[site]) + ": [";
            for (int level = 0; level <= 8; ++level) {
                manager += std::string(level ? ", " : "") + std::string(tags[site]) + std::to_string(level);
            }
            manager += "]";
        }
        manager += "}}";
        stage("[{name: Panel, " + type + ": {" + fields + extra_fields + "}}, " + objects + ", " + manager +
              (with_fighter ? ", {name: Fighter, tag: Player, playermovement: {}}" : "") + "]");
    }

    // Gives a blank save, for tests that run several cases in one fixture. Without it the levels,
    // coins and kills of one case would carry into the next.
    void forget_all() { save() = SaveStore(); }
    CampBuilding& panel() const { return get<CampBuilding>("Panel"); }
    bool shown(std::string_view name) const { return object(name).active_self(); }
    // The objects among stem + first to stem + last, both included, that are switched on
    // themselves, in order of number. Callers keep to numbers that open has made, so the hall's
    // buttons are asked for from 1.
    std::vector<std::string> shown_of(std::string_view stem, int first, int last) const {
        std::vector<std::string> names;
        for (int n = first; n <= last; ++n) {
            if (shown(std::string(stem) + std::to_string(n))) names.push_back(std::string(stem) + std::to_string(n));
        }
        return names;
    }
    // Joins the tag of the look now put up to the level the camp holds for that site, as "ahangar"
    // and 1 to "ahangar1". The number comes from the manager and not from the object. Empty when
    // the site has no look.
    std::string look_of(CampSite site) const {
        const SceneObject* look = the<CAMPMANAGER>().shown[std::size_t(site)];
        return look ? std::string(look->tag()) + std::to_string(the<CAMPMANAGER>().levels[std::size_t(site)]) : "";
    }
    // Must come before step, and after any level that the test writes itself, so that its one
    // frame takes in everything. It also overwrites the hall level that opening the panel may have
    // written.
    void stock(int wood, int cloth, int stone, int hall) {
        save().set(keys::wood, wood);
        save().set(keys::cloth, cloth);
        save().set(keys::stone, stone);
        save().set(keys::main_hall_level, hall);
        run_frames(1);  // the panel caches them
    }

private:
    // Kept for the whole fixture, across every open.
    bool looks_added_ = false;
};

// The purse holds exactly what the first step costs, so 75 wood and 50 cloth both end at 0. The
// reward is measured as a difference from the coins held before.
TEST_F(CampBuildings, AStepTakesItsCostsGivesItsRewardAndPutsUpTheNewLook) {
    open("blacksmith_camp");
    stock(75, 50, 0, 1);
    EXPECT_EQ(look_of(CampSite::blacksmith), "ahangar0");
    EXPECT_EQ(shown_of("CAMPUPBTN", 0, 7), std::vector<std::string>{"CAMPUPBTN0"});
    EXPECT_EQ(object("matneedTO1").find_below("Wood")->get_in_children<Text>()->text,
              "75");  // the panel's costs come from the table
    const int coins = save().get(keys::coin);
    panel().step(0);
    EXPECT_EQ(save().get(keys::wood), 0);
    EXPECT_EQ(save().get(keys::cloth), 0);
    EXPECT_EQ(save().get(keys::blacksmith_level), 1);
    EXPECT_EQ(save().get(keys::coin), coins + 15);
    EXPECT_EQ(text_of("Level"), "1");
    // The cost panel moves on to the next step, from matneedTO1 to matneedTO2, while the mark
    // stays on the step just taken.
    EXPECT_EQ(shown_of("matneedTO", 1, 8), std::vector<std::string>{"matneedTO2"});
    EXPECT_EQ(shown_of("rew", 0, 7), std::vector<std::string>{"rew0"});
    EXPECT_EQ(look_of(CampSite::blacksmith), "ahangar1");
    EXPECT_EQ(look_of(CampSite::tailor), "khayat0");
    // The old look stays in the scene, hidden; a second step hides the second look.
    stock(150, 100, 0, 2);
    panel().step(1);
    EXPECT_EQ(save().get(keys::colour_reward(1)), keys::owned);
    EXPECT_EQ(look_of(CampSite::blacksmith), "ahangar2");
    int hidden = 0;
    // Adds 1 for each object under the root that has the blacksmith's tag and is switched off.
    // After two steps these are the looks of levels 0 and 1; that of level 2 is shown and adds
    // nothing.
    for (const auto& child : scene().root().children()) hidden += child->has_tag("ahangar") && !child->active_self();
    EXPECT_EQ(hidden, 2);
}

// The save is blank and the panel is the tailor's, so the hall gets its level 1 without its own
// panel being opened.
TEST_F(CampBuildings, TheHallStandsAtItsFirstLevelFromTheFirstVisit) {
    open("tailor_camp");
    EXPECT_EQ(save().get(keys::main_hall_level), 1);
    EXPECT_EQ(look_of(CampSite::hall), "hall1");
    EXPECT_EQ(look_of(CampSite::tailor), "khayat0");
}

TEST_F(CampBuildings, ARefusedStepChangesNothing) {
    struct Case {
        const char* what;
        int level, wood, cloth, stone, hall;
        bool fighter;
    };
    // The first four rows each spoil one condition of a step that would pass with 75 wood, 50
    // cloth, hall 1, level 0 and a fighter. The last tries the step from level 2 with 4 stone.
    const Case cases[] = {
        {"no main hall yet", 0, 75, 50, 0, 0, true},
        {"a log short", 0, 74, 50, 0, 1, true},
        {"from another level than its own", 1, 75, 50, 0, 1, true},
        {"no fighter in the camp", 0, 75, 50, 0, 1, false},
        {"the stone of the third step", 2, 400, 150, 4, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget_all();
        open("blacksmith_camp", 0, "", c.fighter);
        save().set(keys::blacksmith_level, c.level);
        // Comes after open because a first visit writes hall level 1, and the first row needs 0.
        stock(c.wood, c.cloth, c.stone, c.hall);
        // The row at level 1 asks for step 0, which is behind it. The others ask for the step from
        // their own level, so the level is not what refuses them.
        panel().step(c.level == 1 ? 0 : c.level);
        EXPECT_EQ(save().get(keys::blacksmith_level), c.level);
        EXPECT_EQ(save().get(keys::wood), c.wood);
        // A paid step would have given coins, and the save began with none.
        EXPECT_EQ(save().get(keys::coin), 0);
    }
}

// Both workshops stand at level 4 under a hall of level 5, with far more material than needed, so
// the hall is what decides: the tailor goes on to 5 and the blacksmith stays at 4.
TEST_F(CampBuildings, TheHallLevelAskedForDiffersBetweenTheWorkshops) {
    for (const char* type : {"tailor_camp", "blacksmith_camp"}) {
        forget_all();
        open(type);
        save().set(keys::tailor_level, 4);
        save().set(keys::blacksmith_level, 4);
        stock(1000, 1000, 100, 5);
        panel().step(4);
        // Compared as a string_view, since == on two plain char pointers would compare addresses
        // and not the words.
        EXPECT_EQ(panel().level(), std::string_view(type) == "tailor_camp" ? 5 : 4) << type;
    }
}

// Level 8 is the top, for the steps run from 0 to 7. It is written before open, so the panel meets
// it as it starts.
TEST_F(CampBuildings, AtTheTopNoButtonOrCostShowsAndEveryRewardIsMarked) {
    save().set(keys::blacksmith_level, 8);
    open("blacksmith_camp");
    run_frames(1);
    EXPECT_THAT(shown_of("CAMPUPBTN", 0, 7), testing::IsEmpty());
    EXPECT_THAT(shown_of("matneedTO", 1, 8), testing::IsEmpty());
    EXPECT_EQ(shown_of("rew", 0, 7).size(), 8U);
}

TEST_F(CampBuildings, TheHallsBarFillsOnlyWhenEveryBuildingStandsWhereItsLevelAsks) {
    struct Case {
        int hall, blacksmith, tailor, hunter, magic;
        float adds;
    };
    // In the first two rows a missing tailor level takes the bar from 1 to 0.5. In the next two a
    // hunter at 3 instead of 2 takes it from 1.05 to 0.7, so a building ahead of what the hall
    // asks does not count either. At the top hall level nothing is added.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 1.0f}, {1, 1, 0, 0, 0, 0.5f},  {3, 3, 3, 2, 0, 1.05f},
        {3, 3, 3, 3, 0, 0.7f}, {5, 4, 5, 4, 2, 1.01f}, {8, 8, 8, 8, 8, 0},
    };
    for (const Case& c : cases) {
        forget_all();
        save().set(keys::main_hall_level, c.hall);
        save().set(keys::blacksmith_level, c.blacksmith);
        save().set(keys::tailor_level, c.tailor);
        save().set(keys::hunter_level, c.hunter);
        save().set(keys::magic_camp_level, c.magic);
        save().set(IntKey("magic"), 2);  // sorcerers killed, which is not the magic building's level
        open("mainhall_camp", 1);
        run_frames(1);
        EXPECT_NEAR(get<mainhall_camp>("Panel").adds, c.adds, 0.001f) << "hall " << c.hall;
        // The sums need not be exactly 1: 1.01 and 1.05 count as full and bring up a button, while
        // 0.7 brings up none.
        const bool full = c.adds >= 1;
        EXPECT_EQ(!shown_of("CAMPUPBTN", 1, 7).empty(), full) << "hall " << c.hall;
    }
}

TEST_F(CampBuildings, TheHallsFirstStepShowsTheCampsEventsAndRecomputesTheBar) {
    save().set(keys::blacksmith_level, 1);
    save().set(keys::tailor_level, 1);
    save().set(keys::card_duels_won, 3);
    open("mainhall_camp", 1);
    EXPECT_EQ(save().get(keys::main_hall_level), 1);  // written by the panel
    stock(150, 150, 10, 1);
    EXPECT_EQ(shown_of("CAMPUPBTN", 1, 7), std::vector<std::string>{"CAMPUPBTN1"});
    // Changed after the camp has opened with 3, so the 4 expected below shows that the step reads
    // the save afresh.
    save().set(keys::card_duels_won, 4);
    get<mainhall_camp>("Panel").step(1);
    EXPECT_EQ(save().get(keys::main_hall_level), 2);
    EXPECT_EQ(save().get(keys::colour_reward(5)), keys::owned);
    EXPECT_EQ(save().get(keys::stone), 0);
    EXPECT_EQ(the<CAMPMANAGER>().wincard, 4);
    EXPECT_EQ(look_of(CampSite::hall), "hall2");
    // The hall is now at 2 while both workshops are still at 1, so neither adds its share. The bar
    // is already right before another frame has run; the button is looked at after one.
    EXPECT_FLOAT_EQ(get<mainhall_camp>("Panel").adds, 0);
    run_frames(1);
    EXPECT_THAT(shown_of("CAMPUPBTN", 1, 7), testing::IsEmpty());
}

TEST_F(CampBuildings, TheHuntersNextStepWaitsForItsKills) {
    // One kill short and just enough: 19 of 20 fills 0.95 of the bar and brings no button, 20
    // fills it and brings the button for the step from level 1.
    for (const int kills : {19, 20}) {
        forget_all();
        save().set(keys::hunter_level, 1);
        save().set(keys::hunter_challenge_kills(1), kills);
        open("hunter_camp");
        run_frames(1);
        EXPECT_EQ(text_of("Ask"), "20 دشمن سپر دار بکش");
        EXPECT_NEAR(get<hunter_camp>("Panel").fill, kills / 20.0f, 0.001f);
        EXPECT_EQ(shown_of("CAMPUPBTN", 0, 7),
                  kills == 20 ? std::vector<std::string>{"CAMPUPBTN1"} : std::vector<std::string>{});
        // The mark that lets kills count: count_challenge_kill passes over a challenge that has
        // not been shown.
        EXPECT_EQ(save().get(keys::hunter_challenge_shown(1)), "a");
    }
}

// The same purse is refused under hall 2 and accepted under hall 3, with no kills in the save at
// all.
TEST_F(CampBuildings, TheHuntersFirstStepAsksForNoKillsButForTheThirdHall) {
    open("hunter_camp");
    add_templates("unused: {}");
    stock(25, 25, 0, 2);
    get<hunter_camp>("Panel").step(0);
    EXPECT_EQ(save().get(keys::hunter_level), 0);
    stock(25, 25, 0, 3);
    get<hunter_camp>("Panel").step(0);
    EXPECT_EQ(save().get(keys::hunter_level), 1);
    EXPECT_EQ(save().get(keys::hunter_challenge_shown(1)), "a");
    // Reaching level 1 opens the challenge for that level and not the one after it.
    EXPECT_EQ(save().get(keys::hunter_challenge_shown(2)), "");
    EXPECT_EQ(look_of(CampSite::hunter), "hunter1");
}

// The key "magic" holds kills. If the level were read from it, the panel would open at 40 instead
// of 0, and a step would spoil the count.
TEST_F(CampBuildings, TheMagicBuildingKeepsItsLevelApartFromTheSorcerersKilled) {
    save().set(IntKey("magic"), 40);  // kills
    open("magic_camp");
    add_templates("unused: {}");
    EXPECT_EQ(get<magic_camp>("Panel").level(), 0);
    EXPECT_EQ(look_of(CampSite::magic), "magic0");
    stock(15, 15, 5, 5);
    get<magic_camp>("Panel").step(0);
    EXPECT_EQ(save().get(keys::magic_camp_level), 1);
    EXPECT_EQ(save().get(IntKey("magic")), 40);
}

TEST_F(CampBuildings, TheMagicBuildingGrantsItsSkillsWhenItsPanelOpens) {
    struct Case {
        int level;
        int skills;  // skillrew1 to this one
    };
    // No step is taken here: the saved level alone decides as the panel opens. Level 3 gives the
    // first skill, level 6 the first four, and level 8 all five.
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{6, 4}, Case{8, 5}}) {
        forget_all();
        save().set(keys::magic_camp_level, c.level);
        open("magic_camp");
        for (int skill = 1; skill <= 5; ++skill) {
            // Compares two truths, so a skill granted too early fails as surely as one left out.
            EXPECT_EQ(save().get(keys::skill_reward(skill)) == keys::owned, skill <= c.skills)
                << "level " << c.level << ", skill " << skill;
        }
    }
}

TEST(ChallengeKills, EachDeathRaisesTheShownChallengesThatItFits) {
    SaveStore save;
    for (int level = 1; level <= 7; ++level) {
        save.set(keys::hunter_challenge_shown(level), "a");
        save.set(keys::magic_challenge_shown(level), "a");
    }
    save.set(keys::magic_challenge_shown(7), "");  // not shown yet: not counted
    // The seven counts in order of level, of the hunter's challenges or of the magic building's.
    const auto kills = [&save](bool hunter) {
        std::vector<int> counts;
        for (int level = 1; level <= 7; ++level) {
            counts.push_back(
                save.get(hunter ? keys::hunter_challenge_kills(level) : keys::magic_challenge_kills(level)));
        }
        return counts;
    };
    count_challenge_kill(save, {.kind = "spearman_sld", .shield = true}, false);
    count_challenge_kill(save, {.kind = "gunner"}, false);   // outside the forest
    count_challenge_kill(save, {.kind = "gunner"}, true);    // in it
    count_challenge_kill(save, {.kind = "magicguy"}, true);  // a wizard
    count_challenge_kill(save, {.kind = "bomber_kill", .exploding = true}, false);
    count_challenge_kill(save, {.kind = "mush_kill", .big = true}, false);
    // Six deaths were reported. The hunter's seventh challenge takes any enemy and stands at 6;
    // his first takes shield-bearers and stands at 1. The magic building's seventh stays at 0
    // because it was never shown.
    EXPECT_THAT(kills(true), testing::ElementsAre(1, 1, 1, 1, 1, 3, 6));
    EXPECT_THAT(kills(false), testing::ElementsAre(1, 1, 1, 1, 6, 3, 0));
}

TEST_F(CampBuildings, TheCampLightsTheOrbsOfTheSecretsFound) {
    for (const int found : {7, 8}) {
        forget_all();
        for (int orb = 0; orb < found; ++orb) save().set(keys::secret_orb_lit(orb), true);
        // With seven found the text is a capital "T", which must not pass for the "t" of a lit
        // orb: the count stays at 7.
        save().set(TextKey("secret7"), found == 8 ? "t" : "T");
        open("blacksmith_camp");
        EXPECT_EQ(the<CAMPMANAGER>().a, found);
        // The weapon is granted as the camp opens, at the eighth secret and not at the seventh.
        EXPECT_EQ(save().get(keys::secret_weapon_reward), found == 8);
    }
}

}  // namespace
}  // namespace razmgah
