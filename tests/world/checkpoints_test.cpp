/*
 * Walks the player across two checkpoints and restarts the level after each walk, comparing the
 * respawn position with the checkpoint touched last, or with the level's start when none is held.
 */
#include "world/checkpoints.hpp"

#include "shell/game_over.hpp"
#include "support/services_stage.hpp"

namespace razmgah {
namespace {

class Checkpoints : public ServicesStage {
protected:
    float respawn_x() {
        the<gamemanager>().restart();
        run_frames(2);
        return object("Player").position.x;
    }
};

TEST_F(Checkpoints, ThePlayerReturnsToTheOneTouchedLast) {
    stage_level("{name: A, use: checkpoint, at: [5, 0]}, {name: B, use: checkpoint, at: [9, 0]}");
    move_player(3);
    EXPECT_EQ(respawn_x(), 1);

    move_player(5.4F);
    EXPECT_TRUE(object("A/Fire").active());
    EXPECT_FALSE(object("B/Fire").active());
    move_player(9.4F);
    EXPECT_EQ(respawn_x(), 9);
    // Going back to A shows that the latest touch counts and not the furthest one: 5, 9, 5
    // respawns at 5.
    for (const float x : {5.F, 9.F, 5.F}) move_player(x);
    EXPECT_EQ(respawn_x(), 5);
    EXPECT_EQ(scene().find_all<CHECKPOINTMNG>().size(), 1U);

    // With the holder gone the restart falls back to the start, at 1.
    the<CHECKPOINTMNG>().destroyer();
    EXPECT_EQ(respawn_x(), 1);
}

}  // namespace
}  // namespace razmgah
