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
    const std::tuple<int, const char*, int, const char*> samples[] = {
        {0, "mush_kill", 5, "5 دشمن قارچ را بکش"},
        {14, "magic", 15, "15 دشمن جادوگر را بکش"},
        {21, "nighten_kill", 10, "10 دشمن تسخیر شده را بکش"},
        {39, "arrowman_sld", 20, "20 دشمن سرباز کماندار را بکش"},
        {44, "wormboss", 1, "مینی باس سرزمین اول را یکبار بکش"},
        {48, "snowking", 1, "مینی باس سرزمین پنجم را یکبار بکش"},
        {51, "guardianw3_kill", 1, "نگهبان سرزمین سوم را بکش"},
        {56, "dummy", 5, "تعداد 5 حریف تمرینی از بین ببر"},
        {61, "gunner", 10, "10 دشمن تفنگدار را بکش"},
    };
    for (const auto& [id, counter, target, text] : samples) {
        const ChallengeGoal& goal = *challenge_goal(id);
        EXPECT_EQ(std::tuple(goal.counter.name(), goal.target, goal.text), std::tuple(counter, target, text));
    }
    for (int id = 0; id < challenge_goal_count; ++id) EXPECT_TRUE(engine.art().find(challenge_goal(id)->picture)) << id;
    for (const int id : {-1, challenge_goal_count, 1000}) EXPECT_EQ(challenge_goal(id), nullptr);
}

TEST_F(Challenges, EachSlotPaysOnceForKillsAfterItsBaseline) {
    stage("[{use: level_services}]");
    set_goals({0, 1000, 55});
    save().write("mush_kill", 11);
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
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(save().get(keys::challenge_started(1)));
}

TEST_F(Challenges, ACounterAtTheEndOfItsRangeMeetsNoGoal) {
    save().write("mush_kill", INT_MAX);
    kill("mush_kill", 2);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Challenges, ThePanelDrawsAnewAfterADayAndClearsItsMarks) {
    open_panel();
    run_frames(1);
    set_goals({45, 0, 62});
    kill("mush_kill", 6);

    DAILY_CH& panel = open_panel();
    const auto marked = [&](std::size_t slot) { return panel.marks[slot]->get<Image>()->enabled(); };
    clock().set_now(panel.lastWheelSpinned + 86'390 * ticks_per_second);
    run_frames(1);
    EXPECT_EQ(panel.texts[0]->text, "مینی باس جادوگر سرزمین دوم را یکبار بکش");
    EXPECT_EQ(panel.texts[2]->text, "");
    EXPECT_EQ(panel.textwait->text, "0 ساعت 0 دقیقه 9 ثانیه تا چالش های روزانه بعدی");
    EXPECT_TRUE(!marked(0) && marked(1));

    clock().set_now(panel.lastWheelSpinned + 30 * 3600 * ticks_per_second);
    run_frames(1);
    EXPECT_EQ(save().get(keys::last_challenge_reset), std::to_string(clock().now()));
    EXPECT_THAT(panel.textwait->text, testing::StartsWith("24 ساعت"));
    EXPECT_FALSE(marked(1) || save().get(keys::challenge_done(1)) || save().get(keys::challenge_started(1)));
}

TEST_F(Challenges, DrawsReachEveryGoalAndNeverRepeatOne) {
    DAILY_CH& panel = open_panel();
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        panel.OnStart();
        std::set<int> drawn;
        for (int slot = 0; slot < challenge_slots; ++slot) drawn.insert(save().get(keys::challenge_goal(slot)));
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
