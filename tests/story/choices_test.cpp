// What the story's choices open, show and set off, and which endings stay covered.

#include "story/choices.hpp"

#include "shell/keys/progress.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class Choices : public Stage {
protected:
    bool shown(std::string_view name) const { return object(name).active(); }
    // Forks that are not listed keep what an earlier call wrote, since the save outlives a new
    // stage.
    void set_paths(std::initializer_list<std::pair<int, std::string_view>> ways) {
        for (const auto& [fork, way] : ways) save().set(keys::story_path(fork), way);
    }
};

TEST_F(Choices, TheExtremeChoicesOpenAtAScoreOfOneHundredAndTwenty) {
    // Where no score is stored, the scene's own counts.
    stage("[{name: Good}, {name: Bad}, {finalchoice: {a: 130, goodlock: Good, badlock: Bad}}]");
    run_frames(1);
    EXPECT_FALSE(shown("Good"));

    // An object that is shown covers its choice, so open means hidden. The limits are exact: 119
    // opens neither, 120 the good one, -120 the bad one.
    const struct {
        int score;
        bool good_open, bad_open;
    } cases[] = {{119, false, false}, {120, true, false}, {-119, false, false}, {-120, false, true}, {0, false, false}};
    for (const auto& [score, good_open, bad_open] : cases) {
        save().set(keys::final_choice_bar, score);
        stage("[{name: Good}, {name: Bad}, {finalchoice: {goodlock: Good, badlock: Bad}}]");
        run_frames(1);
        EXPECT_EQ(!shown("Good"), good_open) << score;
        EXPECT_EQ(!shown("Bad"), bad_open) << score;
    }
}

TEST_F(Choices, AChoiceButtonWritesItsFork) {
    stage("[{finalchoice: {}}]");
    auto& choice = the<finalchoice>();
    // The part in a method's name is one less than the fork it writes: part2 writes fork 3 and
    // part3 fork 4, while the names without a part write fork 2.
    choice.Finaldef();
    choice.Finalbadpart2();
    choice.Finalgoodpart3();
    EXPECT_EQ(save().get(keys::story_path(2)), "D");
    EXPECT_EQ(save().get(keys::story_path(3)), "B");
    EXPECT_EQ(save().get(keys::story_path(4)), "G");
    // A later choice at the same fork replaces the earlier one, here "D" by "G".
    choice.Finalgood();
    EXPECT_EQ(save().get(keys::story_path(2)), "G");
}

TEST_F(Choices, TheDefaultWayHasAConsequenceOfItsOwnOnlyAtTheSecondFork) {
    constexpr const char* screen = R"(
- {name: Good}
- {name: Def}
- {name: Bad}
- {name: Good1}
- {name: Bad1}
- {name: Good2, active: false}
- {name: Bad2, active: false}
- finalchoiceresult: {good: Good, def: Def, bad: Bad, good1: Good1, bad1: Bad1, good2: Good2, bad2: Bad2}
)";
    // The "D" at fork 2 shows Def, but at fork 3 it shows Bad2, the same as a bad choice would.
    // PART3 works with good2 and bad2, PART4 with good1 and bad1.
    set_paths({{2, "D"}, {3, "D"}, {4, "G"}});
    stage(screen);
    run_frames(1);
    EXPECT_TRUE(shown("Def"));
    EXPECT_FALSE(shown("Good") || shown("Bad"));
    the<finalchoiceresult>().PART3();
    EXPECT_TRUE(shown("Bad2"));
    EXPECT_FALSE(shown("Good2"));
    the<finalchoiceresult>().PART4();
    EXPECT_TRUE(shown("Good1"));
    EXPECT_FALSE(shown("Bad1"));

    // A way not taken leaves the screen as it was made.
    set_paths({{2, ""}, {3, "X"}});
    stage(screen);
    run_frames(1);
    the<finalchoiceresult>().PART3();
    // Good, Def and Bad start active and the other two inactive, so both halves together show that
    // nothing was switched either way.
    EXPECT_TRUE(shown("Good") && shown("Def") && shown("Bad"));
    EXPECT_FALSE(shown("Good2") || shown("Bad2"));
}

TEST_F(Choices, ThePeopleReactToEachForkAndExactlyOneEndingFollows) {
    // Each event shows the object of its own name.
    constexpr std::string_view events[] = {
        "hootanevent",     "hootaneventbad",  "naderevent",         "nadereventdef",     "nadereventbad",
        "meryeventgood",   "meryeventbad",    "borzoeventgood",     "borzoeventbad",     "bijangoodevent",
        "bijandefevent",   "bijanbadevent",   "kiandokhtgoodevent", "kiandokhtbadevent", "siavashgoodevent",
        "siavashdefevent", "siavashbadevent", "lasteventG",         "lasteventB",        "lasteventR",
        "LASTREDEVENT",    "LASTREDEVENT2",   "ENDINGEVENTBAD",     "ENDINGEVENTFARID"};
    // For each event the loop adds an inactive object and a line of wiring that shows it, so the
    // active objects afterwards are exactly the events that fired.
    std::string scene = "[";
    std::string wiring;
    for (const std::string_view event : events) {
        scene += "{name: " + std::string(event) + ", active: false}, ";
        wiring += std::string(event) + ": show " + std::string(event) + ", ";
    }
    scene += "{npc_event: {" + wiring + "}}]";
    // The names come in the order of the events array, not in the order of firing, so the expected
    // lists below must follow the array.
    const auto fired = [&] {
        std::vector<std::string_view> seen;
        for (const std::string_view event : events) {
            if (shown(event)) seen.push_back(event);
        }
        return seen;
    };
    using Seen = std::vector<std::string_view>;

    // A "D" where the fork has no default way, and an unknown letter, set off nothing for their rows.
    set_paths({{1, "G"}, {2, "D"}, {3, "D"}, {4, "B"}, {5, "D"}, {6, "B"}, {7, "Q"}, {8, "R"}});
    save().set(keys::ending, "R");
    save().set(keys::green_bar, 89);
    stage(scene);
    // Fork 3 has no default event, so its "D" adds nothing, and neither does the "Q" at fork 7. A
    // green bar of 89 is one short of the better ending.
    EXPECT_EQ(fired(), (Seen{"hootanevent", "nadereventdef", "borzoeventbad", "bijandefevent", "kiandokhtbadevent",
                             "lasteventR", "LASTREDEVENT", "LASTREDEVENT2", "ENDINGEVENTBAD"}));

    set_paths({{1, "B"}, {2, "G"}, {3, "G"}, {4, ""}, {5, "B"}, {6, "G"}, {7, "D"}, {8, "G"}});
    save().set(keys::ending, "");
    save().set(keys::green_bar, 90);
    stage(scene);
    // At 90 the ending changes to ENDINGEVENTFARID. The empty fork 4 leaves out both borzo events,
    // and without an "R" the red events stay away.
    EXPECT_EQ(fired(), (Seen{"hootaneventbad", "naderevent", "meryeventgood", "bijanbadevent", "kiandokhtgoodevent",
                             "siavashdefevent", "lasteventG", "ENDINGEVENTFARID"}));

    // Nothing chosen yet: only the ending.
    for (int fork = 1; fork <= 8; ++fork) save().set(keys::story_path(fork), "");
    // The ending key is still empty from the case before, so only the forks and the green bar need
    // clearing.
    save().set(keys::green_bar, 0);
    stage(scene);
    EXPECT_EQ(fired(), (Seen{"ENDINGEVENTBAD"}));
}

TEST_F(Choices, TheEndingsUncoverAtTheirFactionsThresholds) {
    const struct {
        int green, red, blue;
        bool green_covered, red_covered, blue_covered;
    } cases[] = {{49, 69, 69, true, true, true}, {50, 70, 70, false, false, false}, {100, 0, 75, false, true, false}};
    // Green uncovers at 50, red and blue at 70, each on its own: in the last case red stays
    // covered at 0 while the other two are open. No frame is run, so the covers must be settled as
    // soon as the scene is staged.
    for (const auto& c : cases) {
        save().set(keys::green_bar, c.green);
        save().set(keys::red_bar, c.red);
        save().set(keys::blue_bar, c.blue);
        stage("[{name: A}, {name: B}, {name: C}, {ENDINGEVENT: {A: A, B: B, C: C}}]");
        EXPECT_EQ(shown("A"), c.green_covered) << c.green;
        EXPECT_EQ(shown("B"), c.red_covered) << c.red;
        EXPECT_EQ(shown("C"), c.blue_covered) << c.blue;
    }
}

}  // namespace
}  // namespace razmgah
