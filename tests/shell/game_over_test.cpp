/*
 * Checks what happens when a run ends and how the in-game notices come and go. Both tests stage a
 * level, call gamemanager directly, then let game time pass and look at which objects are active
 * and what their texts say.
 */
#include "shell/game_over.hpp"

#include "platform/scene/scene_loader.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "support/services_stage.hpp"

namespace razmgah {
namespace {

using GameOver = ServicesStage;

TEST_F(GameOver, DeathKeepsTheBestScoreShowsItAndReloadsOnce) {
    stage_level();
    save().set(keys::high_score, 40);
    save().set(keys::world_kills(1), 9);
    save().set(keys::kills, 77);
    // The stored best is 40: a run of 39 leaves it, one of 41 replaces it. The second pass plays
    // on in the scene that the first pass reloaded.
    for (const auto& [points, best] : {std::pair{39, "40"}, {41, "41"}}) {
        const int loads = engine.scenes().loads();
        save().set(keys::run_points, points);
        save().set(keys::perk, 3);
        the<gamemanager>().endgame();
        // A second call for the same death must change nothing: were it scored, 99 would appear as
        // points and as best, and a further reload might follow.
        save().set(keys::run_points, 99);
        the<gamemanager>().endgame();

        EXPECT_EQ(save().get(keys::perk), keys::no_perk);
        EXPECT_TRUE(object("LosePanel").active());
        EXPECT_FALSE(object("Music").active());
        EXPECT_EQ(text_of("RunPoints/Score"), std::to_string(points));
        EXPECT_EQ(text_of("HighScore/Score"), best);
        EXPECT_EQ(text_of("WorldKills/Score"), "9");
        EXPECT_EQ(text_of("AllKills/Score"), "77");
        run(0.9);
        EXPECT_EQ(engine.scenes().loads(), loads);
        run(2);
        EXPECT_EQ(engine.scenes().loads(), loads + 1);
        EXPECT_EQ(save().get(keys::run_points), 0);
    }
}

TEST_F(GameOver, NoticesHideThemselvesAndShowAgain) {
    stage_level();
    for (int round = 0; round < 2; ++round) {
        the<gamemanager>().NOTIFI();
        the<gamemanager>().NOTIFY_QUEST();
        the<gamemanager>().hittingshield();
        // Two seconds after the calls the notices still show, and by four seconds they are gone.
        for (const bool shown : {true, false}) {
            run(2);
            for (const char* notice : {"ChallengeNotice", "QuestNotice", "ShieldNotice"}) {
                EXPECT_EQ(object(notice).active(), shown) << notice;
            }
        }
    }
}

}  // namespace
}  // namespace razmgah
