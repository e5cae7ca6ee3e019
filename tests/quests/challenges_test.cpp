/*
 * Checks the daily challenges: the table of goals, the counting of kills towards them and the
 * panel that draws and shows them. The save links the parts, as it holds a goal id for each slot,
 * the baseline its counter started from and flags for started and done. Challenge compares the
 * counters with those baselines on each CHALLENGECOUNT call and pays coins, while DAILY_CH draws
 * new ids once a day has passed. Staging a new scene keeps the save, so a test can set goals and
 * kills first and then open a panel that shows them.
 */
#include <climits>
#include <set>

#include "platform/drawing/art.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "quests/challenge.hpp"
#include "quests/challenge_panel.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/quests.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Challenges : public Stage {
protected:
    Challenges() { stage("[{Challenge: {}}]"); }

    void set_goals(std::array<int, challenge_slots> goals) {
        for (int slot = 0; const int goal : goals) save().set(keys::challenge_goal(slot++), goal);
    }
    // Counts one kill at a time, since the first call after a goal is set fixes its baseline.
    // Adding the whole count at once would put all the kills into that baseline.
    void kill(std::string_view kind, int count = 1) {
        for (int i = 0; i < count; ++i) {
            save().add(IntKey(kind));
            the<Challenge>().CHALLENGECOUNT();
        }
    }

    DAILY_CH& open_panel() {
        stage("[{use: challenges_page}]");
        return the<DAILY_CH>();
    }
};

TEST_F(Challenges, GoalsKeepTheirIdsAndHavePictures) {
    // Goal 48's mini boss has a counter of its own here.
    const std::tuple<int, const char*, int, const char*> table[] = {
        {0, "mush_kill", 5, "5 دشمن قارچ را بکش"},
        {1, "mush_kill", 10, "10 دشمن قارچ را بکش"},
        {2, "mush_kill", 15, "15 دشمن قارچ را بکش"},
        {3, "mush_kill", 20, "20 دشمن قارچ را بکش"},
        {4, "worm", 5, "5 دشمن کرم را بکش"},
        {5, "worm", 10, "10 دشمن کرم را بکش"},
        {6, "worm", 15, "15 دشمن کرم را بکش"},
        {7, "worm", 20, "20 دشمن کرم را بکش"},
        {8, "goblin_kill", 5, "5 دشمن گابلین را بکش"},
        {9, "goblin_kill", 10, "10 دشمن گابلین را بکش"},
        {10, "goblin_kill", 15, "15 دشمن گابلین را بکش"},
        {11, "goblin_kill", 20, "20 دشمن گابلین را بکش"},
        {12, "magic", 5, "5 دشمن جادوگر را بکش"},
        {13, "magic", 10, "10 دشمن جادوگر را بکش"},
        {14, "magic", 15, "15 دشمن جادوگر را بکش"},
        {15, "magic", 20, "20 دشمن جادوگر را بکش"},
        {16, "soldier_kill", 5, "5 دشمن سرباز را بکش"},
        {17, "soldier_kill", 10, "10 دشمن سرباز را بکش"},
        {18, "soldier_kill", 15, "15 دشمن سرباز را بکش"},
        {19, "soldier_kill", 20, "20 دشمن سرباز را بکش"},
        {20, "nighten_kill", 5, "5 دشمن تسخیر شده را بکش"},
        {21, "nighten_kill", 10, "10 دشمن تسخیر شده را بکش"},
        {22, "nighten_kill", 15, "15 دشمن تسخیر شده را بکش"},
        {23, "nighten_kill", 20, "20 دشمن تسخیر شده را بکش"},
        {24, "arrowman", 5, "5 دشمن کماندار را بکش"},
        {25, "arrowman", 10, "10 دشمن کماندار را بکش"},
        {26, "arrowman", 15, "15 دشمن کماندار را بکش"},
        {27, "arrowman", 20, "20 دشمن کماندار را بکش"},
        {28, "spearman_sld", 5, "5 دشمن سرباز نیزه دار را بکش"},
        {29, "spearman_sld", 10, "10 دشمن سرباز نیزه دار را بکش"},
        {30, "spearman_sld", 15, "15 دشمن سرباز نیزه دار را بکش"},
        {31, "spearman_sld", 20, "20 دشمن سرباز نیزه دار را بکش"},
        {32, "swordman_sld", 5, "5 دشمن سرباز شمشیر زن را بکش"},
        {33, "swordman_sld", 10, "10 دشمن سرباز شمشیر زن را بکش"},
        {34, "swordman_sld", 15, "15 دشمن سرباز شمشیر زن را بکش"},
        {35, "swordman_sld", 20, "20 دشمن سرباز شمشیر زن را بکش"},
        {36, "arrowman_sld", 5, "5 دشمن سرباز کماندار را بکش"},
        {37, "arrowman_sld", 10, "10 دشمن سرباز کماندار را بکش"},
        {38, "arrowman_sld", 15, "15 دشمن سرباز کماندار را بکش"},
        {39, "arrowman_sld", 20, "20 دشمن سرباز کماندار را بکش"},
        {40, "magicman_sld", 5, "5 دشمن سرباز جادوگر را بکش"},
        {41, "magicman_sld", 10, "10 دشمن سرباز جادوگر را بکش"},
        {42, "magicman_sld", 15, "15 دشمن سرباز جادوگر را بکش"},
        {43, "magicman_sld", 20, "20 دشمن سرباز جادوگر را بکش"},
        {44, "wormboss", 1, "مینی باس سرزمین اول را یکبار بکش"},
        {45, "magicmb", 1, "مینی باس جادوگر سرزمین دوم را یکبار بکش"},
        {46, "bringer_kill", 1, "مینی باس روح اسیر سرزمین سوم را یکبار بکش"},
        {47, "knight", 1, "مینی باس سرزمین چهارم را یکبار بکش"},
        {48, "snowking", 1, "مینی باس سرزمین پنجم را یکبار بکش"},
        {49, "guardianw1_kill", 1, "نگهبان سرزمین اول را بکش"},
        {50, "guardianw2_kill", 1, "نگهبان سرزمین دوم را بکش"},
        {51, "guardianw3_kill", 1, "نگهبان سرزمین سوم را بکش"},
        {52, "guardianw4_kill", 1, "نگهبان سرزمین چهارم را بکش"},
        {53, "guardianw5_kill", 1, "نگهبان سرزمین پنجم را بکش"},
        {54, "kado", 5, "تعداد 5 کدو از بین ببر"},
        {55, "matarsak", 5, "تعداد 5 مترسک از بین ببر"},
        {56, "dummy", 5, "تعداد 5 حریف تمرینی از بین ببر"},
        {57, "koze", 5, "تعداد 5 کوزه از بین ببر"},
        {58, "samurayi_kill", 5, "5 دشمن سامورایی را بکش"},
        {59, "samurayi_kill", 10, "10 دشمن سامورایی را بکش"},
        {60, "gunner", 5, "5 دشمن تفنگدار را بکش"},
        {61, "gunner", 10, "10 دشمن تفنگدار را بکش"},
    };
    ASSERT_EQ(std::size(table), std::size_t(challenge_goal_count));
    for (const auto& [id, counter, target, text] : table) {
        const ChallengeGoal& goal = *challenge_goal(id);
        EXPECT_EQ(std::tuple(goal.counter.name(), goal.target, goal.text), std::tuple(counter, target, text)) << id;
    }
    // These two goals carry a separate wording for the first slot, which the panel uses when it
    // draws goal 46 there.
    EXPECT_EQ(challenge_goal(45)->first_slot_text, "مینی باس سرزمین دوم (جادوگر) را یکبار بکش");
    EXPECT_EQ(challenge_goal(46)->first_slot_text, "مینی باس (ارواح مرگ) را یکبار بکش");
    for (int id = 0; id < challenge_goal_count; ++id) EXPECT_TRUE(engine.art().find(challenge_goal(id)->picture)) << id;
    // The count itself is the first id past the end. Ids can come from the save, so an unknown one
    // has to give null and not read outside the table.
    for (const int id : {-1, challenge_goal_count, 1000}) EXPECT_EQ(challenge_goal(id), nullptr);
}

TEST_F(Challenges, EachSlotPaysOnceForKillsAfterItsBaseline) {
    stage("[{use: level_services}]");
    // Goal 0 asks for 5 mush_kill and goal 55 for 5 matarsak, while 1000 is no goal and must never
    // start.
    set_goals({0, 1000, 55});
    save().write("mush_kill", 11);
    // The first kill takes the counter from 11 to 12, and that becomes the baseline. The fifth
    // reaches 16, only 4 past it, so nothing is paid until the sixth reaches 17.
    kill("mush_kill", 5);
    EXPECT_EQ(save().get(keys::challenge_baseline(0)), 12);
    EXPECT_EQ(coins(), 0);
    kill("mush_kill");
    EXPECT_EQ(coins(), 50);
    EXPECT_TRUE(object("ChallengeNotice").active());
    EXPECT_EQ(object("CoinPopUp").get_in_children<Text>()->text, "50");

    // Broken props are seen at the next death.
    save().write("matarsak", 5);
    kill("mush_kill", 10);
    // Slot 2 adds its 50 because matarsak went from 0 to 5. Slot 0 is already paid, so ten more
    // kills, enough for its goal twice over, add nothing.
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(save().get(keys::challenge_started(1)));
}

TEST_F(Challenges, ACounterAtTheEndOfItsRangeMeetsNoGoal) {
    // A baseline plus a target of 5 does not fit in an int here. If the sum wrapped round to a
    // negative number, the goal would look met at once and pay.
    save().write("mush_kill", INT_MAX);
    kill("mush_kill", 2);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Challenges, ThePanelDrawsAnewAfterADayAndClearsItsMarks) {
    open_panel();
    run_frames(1);
    // Set after the first panel has had its frame, so that a draw of its own cannot replace them.
    // Id 62 is one past the last goal and must show as empty text.
    set_goals({45, 0, 62});
    // Six kills finish slot 1: the first sets the baseline to 1, and the other five meet the
    // target.
    kill("mush_kill", 6);

    DAILY_CH& panel = open_panel();
    const auto marked = [&](std::size_t slot) { return panel.marks[slot]->get<Image>()->enabled(); };
    // Ten seconds short of the 86,400 in a day. The frame that follows uses up a little of them,
    // so the text shows 9 whole seconds.
    clock().set_now(panel.lastWheelSpinned + 86'390 * ticks_per_second);
    run_frames(1);
    // A goal read back from the save has the ordinary wording even in the first slot.
    EXPECT_EQ(panel.texts[0]->text, "مینی باس جادوگر سرزمین دوم را یکبار بکش");
    EXPECT_EQ(panel.texts[2]->text, "");
    EXPECT_EQ(panel.textwait->text, "0 ساعت 0 دقیقه 9 ثانیه تا چالش های روزانه بعدی");
    EXPECT_TRUE(!marked(0) && marked(1));

    clock().set_now(panel.lastWheelSpinned + 30 * 3600 * ticks_per_second);
    run_frames(1);
    EXPECT_EQ(save().get(keys::last_challenge_reset), std::to_string(clock().now()));
    // The next wait counts from the moment of this draw. Counting from the missed deadline, 6
    // hours ago, would leave 18 hours.
    EXPECT_THAT(panel.textwait->text, testing::StartsWith("24 ساعت"));
    // The started flag has to go along with the mark, or the new goal in this slot would count
    // from the old baseline.
    EXPECT_FALSE(marked(1) || save().get(keys::challenge_done(1)) || save().get(keys::challenge_started(1)));
}

TEST_F(Challenges, DrawsReachEveryGoalAndNeverRepeatOne) {
    DAILY_CH& panel = open_panel();
    std::set<int> seen;
    // With even draws, one given goal stays out of the first slot 1000 times with a chance of
    // (61/62)^1000, about 9 in 100 million, so missing any of the 62 happens about 5 times in a
    // million runs.
    for (int draw = 0; draw < 1000; ++draw) {
        panel.OnStart();
        std::set<int> drawn;
        for (int slot = 0; slot < challenge_slots; ++slot) drawn.insert(save().get(keys::challenge_goal(slot)));
        // A set drops duplicates, so a size of 3 means that the slots hold three different goals.
        ASSERT_EQ(drawn.size(), 3);
        seen.insert(panel.goals[0]);
        if (panel.goals[0] == 46) {
            EXPECT_EQ(panel.texts[0]->text, "مینی باس (ارواح مرگ) را یکبار بکش");
        }
        EXPECT_EQ(panel.texts[1]->text, challenge_goal(panel.goals[1])->text);
    }
    EXPECT_EQ(seen.size(), challenge_goal_count);
}

}  // namespace
}  // namespace razmgah
