/*
 * Writes progress counters into the save, runs the quest passes and checks which completion flags
 * they set. Flags fall into three numbered families: qs_g for general quests, qs_k for kills and
 * qs_c for heroes. The later tests cover the pass run by a guardian's reward, the board that shows
 * finished quests, and the ticks of the story challenges.
 */
#include "shell/keys/quests.hpp"
#include "platform/ui/image.hpp"
#include "quests/quest_board.hpp"
#include "quests/quest_track.hpp"
#include "shell/currency.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public Stage {
protected:
    Quests() { stage("[{Quest_track: {}}]"); }

    // Runs all three passes, and gives the flags that they set.
    Names newly_done() {
        // Empties the list of unsaved names first, so that what it holds after the passes is what
        // they wrote, without the counters the test has just set.
        save().mark_saved();
        the<Quest_track>().OnstartQuestGeneral();
        the<Quest_track>().OnstartQuestKill();
        the<Quest_track>().OnstartQuestCH();
        Names flags;
        for (const std::string_view name : save().unsaved()) {
            if (name.starts_with("qs_")) flags.emplace_back(name);
        }
        // Sorted as text, so callers can list the expected flags in a fixed order.
        std::ranges::sort(flags);
        return flags;
    }

    // Tries one below the target and then the target itself. A counter with several targets must
    // be given them in rising order: a jump past two unfinished ones would set two flags, and
    // ElementsAre accepts one.
    void expect_threshold(const std::string& counter, int target, const std::string& flag) {
        SCOPED_TRACE(flag);
        save().write(counter, target - 1);
        EXPECT_THAT(newly_done(), IsEmpty());
        save().write(counter, target);
        EXPECT_THAT(newly_done(), ElementsAre(flag));
    }
};

// Saves hold quests by number, so this pins each number to its test.
TEST_F(Quests, EachCompletesOnceAtItsOwnThreshold) {
    const std::pair<const char*, int> flags[] = {{"w2open", 0},  {"w3open", 1},   {"w4open", 2},  {"w5open", 3},
                                                 {"ch_buy5", 4}, {"ch_buy6", 5},  {"ch_buy7", 6}, {"ch_buy8", 7},
                                                 {"w6open", 16}, {"ch_buy11", 17}};
    for (const auto& [input, number] : flags) {
        save().write(input, "0");
        EXPECT_THAT(newly_done(), IsEmpty());
        save().write(input, "t");
        EXPECT_THAT(newly_done(), ElementsAre(numbered("qs_g{}", number)));
    }
    const std::tuple<const char*, int, int> counters[] = {
        {"ch3_rew", 20, 8},  {"ch4_rew", 25, 9},   {"levelup", 10, 10},  {"levelup", 25, 11},
        {"levelup", 50, 12}, {"levelup", 100, 13}, {"levelup", 150, 14}, {"levelup", 200, 15},
        {"ch5_rew", 15, 18}, {"ch6_rew", 15, 19},  {"levelup", 300, 20}};
    for (const auto& [input, target, number] : counters) expect_threshold(input, target, numbered("qs_g{}", number));

    int kill = 0;
    // Numbers run on from one list to the next: the guardian takes 0 to 3, then each kind takes
    // five. The kind at index i starts at 4 + 5i, so mush_kill has 4 to 8 and gunner 114 to 118.
    // Reordering the kinds would shift the numbers.
    for (const int target : {5, 10, 25, 50}) expect_threshold("guardian_kill", target, numbered("qs_k{}", kill++));
    for (const char* kind :
         {"mush_kill",  "worm",         "skel_kill",     "goblin_kill",  "bat_kill",     "soldier_kill",
          "magic",      "nighten_kill", "batevil_kill",  "bomber_kill",  "tomb_kill",    "arrowman",
          "skel2_kill", "spearman_sld", "swordman_sld",  "magicman_sld", "arrowman_sld", "spearskel",
          "armorskel",  "arrowmansnow", "samurayi_kill", "magicguy",     "gunner"}) {
        for (const int target : {25, 50, 100, 250, 500}) expect_threshold(kind, target, numbered("qs_k{}", kill++));
    }

    for (int number = 0; number < 84; ++number) {
        // Six quests to a chapter: number 24 reads ch4_gw1, and number 29, with remainder 5, reads
        // ch4_gend.
        const std::string foe = number % 6 == 5 ? "_gend" : numbered("_gw{}", number % 6 + 1);
        expect_threshold(numbered("ch{}", number / 6) + foe, 1, numbered("qs_c{}", number));
    }
    // 21 general, 119 kill and 84 hero quests make 224, so none was counted twice along the way.
    EXPECT_EQ(save().get(keys::quests_done), 224);
}

TEST_F(Quests, OnePassCatchesUpOnSeveralThresholds) {
    save().write("mush_kill", 120);
    // A capital T does not count as done, so quest 5 is completed again. With 120 kills the
    // targets 25, 50 and 100 are met and 250 is not.
    save().write("qs_k5", "T");
    EXPECT_THAT(newly_done(), ElementsAre("qs_k4", "qs_k5", "qs_k6"));
    EXPECT_EQ(save().get(keys::quests_done), 3);
}

TEST_F(Quests, AGuardiansRewardRunsTheHeroPassInALaterScene) {
    stage("[{use: level_services}]", "w1");
    save().write("ch4_gw1", 1);
    // No pass is called here directly; the reward has to bring it about.
    the<CoinManager>().ADDCoinGUARDIAN();
    EXPECT_TRUE(save().get(keys::hero_quest_done(24)));
    EXPECT_TRUE(object("QuestNotice").active());
}

std::vector<int> lit(const std::vector<Ref<Image>>& marks) {
    std::vector<int> numbers;
    for (int number = 0; const auto& mark : marks) {
        if (mark->enabled()) numbers.push_back(number);
        ++number;
    }
    return numbers;
}

TEST_F(Quests, TheBoardRunsTheGeneralPassAndMarksWhatIsDone) {
    // The first and last numbers of the kill family and the last of the others check that the
    // lists reach their ends. Quest 10 is left to the general pass, through levelup.
    for (const char* flag : {"qs_g20", "qs_k0", "qs_k118", "qs_c83"}) save().write(flag, "t");
    save().write("qs_c1", "T");
    save().write("levelup", 10);
    spawn("quests_page");
    auto& board = the<Quest_done>();
    EXPECT_THAT(lit(board.GNRL), ElementsAre(10, 20));
    EXPECT_THAT(lit(board.KILL), ElementsAre(0, 118));
    EXPECT_THAT(lit(board.CHAR), ElementsAre(83));

    board.GNRL.clear();
    // OnStart must cope with an emptied list and a null mark and still refresh CHAR. lit()
    // dereferences its marks, so KILL is not read again.
    board.KILL[0] = nullptr;
    save().write("qs_c1", "t");
    board.OnStart();
    EXPECT_THAT(lit(board.CHAR), ElementsAre(1, 83));
}

TEST_F(Quests, AStoryChallengeKeepsItsTick) {
    spawn("story_challenges_page");
    save().write("chlng27", "done");
    save().write("chlng1", "Done");
    run_frames(1);
    // The tick stays lit within the scene though its text is gone. Challenges count from 1 and
    // ticks from 0, and "Done" with a capital does not match.
    save().write("chlng27", "");
    run_frames(1);
    EXPECT_TRUE(the<Challengeshower>().ticks[26]->active());
    EXPECT_FALSE(the<Challengeshower>().ticks[0]->active());
}

}  // namespace
}  // namespace razmgah
