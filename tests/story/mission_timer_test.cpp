// The bar of a timed level, the difficulty's hold on it, and a finish that comes first.

#include "story/mission_timer.hpp"

#include "fighter/player_movement.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/settings.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// Without gravity, as no floor is staged under him.
constexpr const char* fighter = R"(
- name: Fighter
  tag: Player
  layer: PLAYER
  Rigidbody: {gravity_scale: 0, freeze_rotation: true}
  BoxCollider: {}
  playermovement: {PLNAME: other}
)";

class MissionTimer : public Stage {
protected:
    // `with` is a YAML flow map for the bar; `more` holds further items of the block list, each
    // starting on its own line with a dash. The bar kept here belongs to the scene just staged, so
    // a later call has to replace it.
    runmission& stage_bar(const std::string& with, const std::string& more = "") {
        stage(std::string(fighter) + "- {use: mission_bar, with: " + with + "}\n" + more);
        bar_ = the<runmission>().filldead.get();
        return the<runmission>();
    }
    // Read from the bar itself, which stays readable once it is hidden.
    float fill() const { return bar_->fill_amount; }
    int deaths() const { return save().get(keys::deaths); }

private:
    Image* bar_ = nullptr;
};

TEST_F(MissionTimer, TheDifficultyStretchesOrShortensEachStep) {
    const struct {
        std::string_view difficulty;
        float seconds;
    } cases[] = {{"ez", 3}, {"-", 2}, {"--", 1.6F}, {"---", 1.3F}, {"", 2}, {"hard", 2}};
    for (const auto& [difficulty, seconds] : cases) {
        save().set(keys::difficulty, difficulty);
        auto& timer = stage_bar("{a: 2}");
        EXPECT_FLOAT_EQ(timer.a, seconds) << difficulty;
        EXPECT_FLOAT_EQ(timer.b, 0.017F);
        // For "--" this stops at 1.55 s, just short of the first step at 1.6 s, and the next run
        // ends at 1.65 s, just past it.
        run(seconds - 0.05);
        EXPECT_FLOAT_EQ(fill(), 0) << difficulty;
        run(0.1);
        EXPECT_FLOAT_EQ(fill(), 0.017F) << difficulty;
    }
}

// 58 steps of 0.017 make 0.986; the 59th would make 1.003, which the bar holds at 1.
TEST_F(MissionTimer, AnEmptyBarIsFullAtTheFiftyNinthStepAndTheFighterDiesOnce) {
    save().set(keys::difficulty, keys::difficulty_very_hard);
    stage_bar("{a: 2}");
    run(58 * 1.3 + 0.05);
    EXPECT_NEAR(fill(), 0.986, 0.001);
    EXPECT_EQ(deaths(), 0);
    run(1.3);
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(deaths(), 1);
    EXPECT_TRUE(object("Fighter").has_tag(tags::dead_player));
    // Time for seven more steps, in which no second death may be counted.
    run(10);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(MissionTimer, ABarThatStartsFullKillsInTheFirstFrame) {
    stage_bar("{a: 2, fill: 1}");
    run_frames(1);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(MissionTimer, ALevelWonWithTheBarNearlyFullStaysWon) {
    // The finish hides the bar before anything else, as every timed level's finish does.
    stage_bar("{a: 0.5, fill: 0.95}", R"(
- {name: Finish, DoEvent: {sec: 0.1, thishappend: [hide MissionBar, hide Finish]}}
)");
    // Three steps of 0.017 would fill the bar from 0.95, 1.5 s in at 0.5 s a step; the finish
    // hides it after 0.1 s.
    run(10);
    EXPECT_LT(fill(), 1);
    EXPECT_EQ(deaths(), 0);
    EXPECT_TRUE(object("Fighter").has_tag(tags::player));
}

}  // namespace
}  // namespace razmgah
