// Conversations: their answers on the faction bars, the bars on the HUD, the steps written as data, and the texts
// that earlier choices pick.

#include "story/dialogue.hpp"

#include <limits>

#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"
#include "weapon_shop/gun_selection.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {
namespace {

// A question with three answers, a last word that goes on with "end", a duel, and the word after a won duel.
constexpr const char* talk = R"(
- use: conversation
  with:
    on_minigame: show Duel
    on_close: show Closed
    steps:
      - name: ask
        speaker: A
        line: Q
        answers:
          - {text: yes, do: dialogsystem.greenhigh 20}
          - {text: maybe, do: [dialogsystem.bleuhigh 5, dialogsystem.khodayar]}
          - {text: no, do: dialogsystem.redlow -10}
        go: {answer1: last, answer2: last, answer3: }
      - {name: last, speaker: B, line: L, go: {end: }}
      - {name: duel, line: D, card: Play, go: {}}
      - {name: won, line: W, entered_by: end, go: {end: }}
- {name: Duel, active: false}
- {name: Closed, active: false}
)";

class Dialogue : public Stage {
protected:
    dialogsystem& open_talk() {
        stage(talk);
        run_frames(1);
        return the<dialogsystem>();
    }
    bool shown(std::string_view name) const { return object(name).active(); }
};

TEST_F(Dialogue, ARaisePastTheTopIsStoredUntilTheNextConversationClampsIt) {
    save().set(keys::green_bar, 90);
    auto& talk = open_talk();
    EXPECT_EQ(talk.b, 90);
    talk.greenhigh(20);
    EXPECT_EQ(save().get(keys::green_bar), 110);
    EXPECT_EQ(save().get(keys::green_choices), 1);
    EXPECT_EQ(text_of("GreenChange"), "+20");
    EXPECT_TRUE(shown("GreenChange"));

    auto& next = open_talk();
    EXPECT_EQ(save().get(keys::green_bar), 100);
    EXPECT_EQ(next.b, 100);
    EXPECT_EQ(text_of("GreenFaction"), "100");

    // Full: the choice still counts, the bar does not move.
    next.greenhigh(20);
    EXPECT_EQ(save().get(keys::green_bar), 100);
    EXPECT_EQ(save().get(keys::green_choices), 2);
}

// A bar or a count at the end of the int range, as a spoiled save may hold, stops there.
TEST_F(Dialogue, ABarAtTheEndOfTheRangeStopsThere) {
    auto& talk = open_talk();
    save().set(keys::red_bar, std::numeric_limits<int>::min());
    save().set(keys::red_choices, std::numeric_limits<int>::max());
    talk.redhigh(-970);
    EXPECT_EQ(save().get(keys::red_bar), std::numeric_limits<int>::min());
    EXPECT_EQ(save().get(keys::red_choices), std::numeric_limits<int>::max());
}

TEST_F(Dialogue, ALoweringOfAnEmptyBarStoresNothingAndShowsNoChange) {
    save().set(keys::red_bar, 0);
    auto& talk = open_talk();
    talk.redlow(-10);
    EXPECT_EQ(save().get(keys::red_bar), 0);
    EXPECT_EQ(talk.low, -10);
    EXPECT_FALSE(shown("RedChange"));

    save().set(keys::red_bar, 5);
    run_frames(1);
    talk.redlow(-10);
    EXPECT_EQ(save().get(keys::red_bar), -5);
    EXPECT_EQ(text_of("RedChange"), "-10");
    open_talk();
    EXPECT_EQ(save().get(keys::red_bar), 0);
}

TEST_F(Dialogue, TheHudNumbersTakeTheColourOfTheirValue) {
    const Color light_green = Color::bytes(137, 248, 137), orange = Color::bytes(255, 104, 59);
    const struct {
        int value;
        Color colour;
    } cases[] = {{100, {0, 1, 0}}, {86, {0, 1, 0}}, {85, light_green}, {60, light_green}, {59, {1, 1, 1}},
                 {41, {1, 1, 1}},  {40, orange},    {15, orange},      {14, {1, 0, 0}},   {0, {1, 0, 0}}};
    for (const auto& [value, colour] : cases) EXPECT_EQ(faction_colour(value), colour) << value;

    save().set(keys::blue_bar, 60);
    open_talk();
    EXPECT_EQ(get<Text>("BlueFaction").color, light_green);
    save().set(keys::blue_bar, 14);
    run_frames(1);
    EXPECT_EQ(text_of("BlueFaction"), "14");
    EXPECT_EQ(get<Text>("BlueFaction").color, Color(1, 0, 0));
}

TEST_F(Dialogue, AnAnswerDoesWhatItsStepSaysAndLeadsToTheNextStep) {
    save().set(keys::blue_bar, 50);
    save().set(keys::khodayar_mark, "--");
    open_talk();
    EXPECT_TRUE(shown("DialoguePanel"));
    EXPECT_EQ(text_of("Speaker"), "A");
    EXPECT_EQ(text_of("Answer3/Label"), "no");
    EXPECT_FALSE(shown("Card"));
    EXPECT_FALSE(shown("Continue"));

    the<dialogue_lines>().choose(2);
    EXPECT_EQ(save().get(keys::blue_bar), 55);
    EXPECT_EQ(save().get(keys::khodayar_mark), "--");  // the stronger mark stays
    EXPECT_EQ(text_of("Line"), "L");
    EXPECT_FALSE(shown("Answer1"));
    EXPECT_TRUE(shown("Continue"));

    the<dialogsystem>().end();
    EXPECT_FALSE(shown("DialoguePanel"));
    EXPECT_TRUE(shown("Closed"));
    // Closed, it takes no more answers.
    the<dialogue_lines>().choose(1);
    EXPECT_EQ(save().get(keys::green_choices), 0);
}

// A death brings the level back with its talk, and the same answer taken again moves the bars no further; a new
// visit to the level moves them again.
TEST_F(Dialogue, AnAnswerMovesTheBarsOnceInAVisitToTheLevel) {
    save().set(keys::blue_bar, 50);
    stage("[{name: Visit, CHECKPOINTMNG: {}}]");
    open_talk();
    for (int time = 0; time < 2; ++time) {
        the<dialogue_lines>().take("start");
        the<dialogue_lines>().choose(2);
        EXPECT_EQ(text_of("Line"), "L");
    }
    EXPECT_EQ(save().get(keys::blue_bar), 55);
    EXPECT_EQ(save().get(keys::blue_choices), 1);

    the<CHECKPOINTMNG>().destroyer();
    run_frames(1);
    the<dialogue_lines>().take("start");
    the<dialogue_lines>().choose(2);
    EXPECT_EQ(save().get(keys::blue_bar), 60);
}

TEST_F(Dialogue, TheDuelsTriggerOpensWhatTheLevelWiredAndClosesThePanel) {
    open_talk();
    the<dialogue_lines>().shown = "duel";
    the<dialogue_lines>().take("answer1");  // not a way out of this step
    EXPECT_EQ(the<dialogue_lines>().shown, "duel");
    the<dialogsystem>().Card();
    EXPECT_TRUE(shown("Duel"));
    EXPECT_FALSE(shown("DialoguePanel"));
    // The duel's end reopens the panel at the step that its trigger enters, and that step's own "end" closes it.
    the<dialogsystem>().end();
    EXPECT_EQ(the<dialogue_lines>().shown, "won");
    EXPECT_EQ(text_of("Line"), "W");
    the<dialogsystem>().end();
    EXPECT_FALSE(shown("DialoguePanel"));
}

TEST_F(Dialogue, TheGunThatAConversationGivesIsStoredAsTheGunShopStoresIt) {
    open_talk();
    save().set(keys::gun, 3);
    the<dialogsystem>().gunchng();
    EXPECT_EQ(save().get(keys::gun_type), "RIFLESHOTY");
    EXPECT_EQ(save().get(keys::gun), 18);
    const auto& shop_entry = *std::ranges::find(gunsmithbuy::guns, 18, &Gun::number);
    EXPECT_EQ(shop_entry.group, save().get(keys::gun_type));
}

TEST_F(Dialogue, MarksAreWrittenUnlessTheStrongerOneIsThere) {
    save().set(keys::sasan_mark, "--");
    auto& talk = open_talk();
    talk.sasan();
    talk.farbod();
    EXPECT_EQ(save().get(keys::sasan_mark), "--");
    EXPECT_EQ(save().get(keys::farbod_mark), "-");
}

TEST_F(Dialogue, TheTextShowerPicksItsTextByTheEarlierChoice) {
    const struct {
        std::string_view which, path3, path6, path8, shown;
    } cases[] = {
        {"t", "B", "", "", "one"},  {"t", "G", "", "", "zero"}, {"t", "D", "", "", "kept"},
        {"f", "", "", "G", "zero"}, {"f", "", "", "R", "one"},  {"f", "", "", "B", "two"},
        {"k", "", "G", "", "zero"}, {"k", "", "B", "", "one"},  {"x", "B", "B", "B", "kept"},
    };
    for (const auto& [which, path3, path6, path8, expected] : cases) {
        save().set(keys::story_path(3), path3);
        save().set(keys::story_path(6), path6);
        save().set(keys::story_path(8), path8);
        stage(R"(
- {name: Place, Text: {text: kept}}
- TEXTSHOWER: {textdone: [zero, one, two], textplace: Place, textshower: 5, a: )" +
              std::string(which) + "}");
        EXPECT_EQ(text_of("Place"), expected) << which << path3 << path6 << path8;
    }
}

}  // namespace
}  // namespace razmgah
