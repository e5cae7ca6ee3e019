/*
 * Drives the endless run's builder and checks which piece it appends, how far the road reaches and
 * what is taken away behind. The newest piece carries the tagged marker where the next one will be
 * joined, so the tests identify a build by the marker's parent and measure the road by the
 * marker's position. Points in the save decide when the boss rooms may come. The last tests cover
 * the point stars and the talks, which also go through the save.
 */
#include "world/level_manager.hpp"

#include "platform/animation/animator.hpp"
#include "platform/physics/collider.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"
#include "support/services_stage.hpp"

namespace razmgah {
namespace {

class LevelManager : public ServicesStage {
protected:
    // Every room is the same piece under another name: ten units long, with the building trigger
    // halfway and the marker at the end. The positions are thus easy to count, and the name alone
    // tells which room was made.
    LevelManager() {
        add_templates(R"(
piece:
  children:
    - {at: [5, 0], layer: sensor, BoxCollider: {trigger: true}, newmode_event: {}}
    - {at: [10, 0], tag: create_point}
mid_room: {use: piece}
shop_room: {use: piece}
end_room: {use: piece}
rear_wall: {name: RearWall}
)");
    }

    // The staged piece provides the first marker, at x = 10. The player has no gravity, as there
    // is no floor to stand on.
    newmode_mng& stage_endless_run() {
        stage(R"(
- newmode_mng: {midboss: 1, shopandendboss: 3, ENVs: [piece], Bossroom: [mid_room, shop_room, end_room], rear: rear_wall}
- {name: Player, tag: Player, layer: hero, Rigidbody: {gravity_scale: 0}, BoxCollider: {}}
- use: piece
)");
        return the<newmode_mng>();
    }
    SceneObject& marker() const { return *scene().find_tagged(tags::chunk_marker); }
    std::vector<SceneObject*> walls() {
        std::vector<SceneObject*> found;
        scene().root().visit([&](SceneObject& object) {
            if (object.name() == "RearWall") found.push_back(&object);
        });
        return found;
    }
};

TEST_F(LevelManager, BossRoomsWaitForTheirPoints) {
    newmode_mng& endless = stage_endless_run();
    // Points are set before each build and the count is read after it. At count 1 the mid room
    // needs 12 points: with 11 a plain piece is built and the count stays at 1. At count 3 the
    // shop room needs 20, and 19 again gives a plain piece. The end room then comes even with 0
    // points.
    const struct {
        int points;
        const char* made;
        int count;
    } builds[] = {{0, "piece", 1},  {11, "piece", 1},     {12, "mid_room", 2}, {12, "piece", 3},
                  {19, "piece", 3}, {20, "shop_room", 4}, {0, "end_room", 5},  {0, "end_room", 6}};
    for (const auto& build : builds) {
        save().set(keys::run_points, build.points);
        endless.Create_Env();
        EXPECT_EQ(marker().parent()->name(), build.made);
        EXPECT_EQ(endless.mohitcount, build.count);
    }
    EXPECT_EQ(scene().find_all_tagged(tags::chunk_marker).size(), 1U);
    // The first marker stood at 10 and eight builds added ten each. The plain pieces built while
    // waiting lengthen the road, and count as survived rooms, though they do not raise mohitcount.
    EXPECT_EQ(marker().world_position().x, 90);
    EXPECT_EQ(save().get(keys::survival_rooms), 8);
}

TEST_F(LevelManager, AChunksTriggerBuildsOnce) {
    stage_endless_run();
    // The first touch builds a piece from 10 to 20. If coming back to the trigger built another,
    // the marker would stand at 30.
    for (const float x : {5.F, 0.F, 5.F}) move_player(x);
    EXPECT_EQ(marker().world_position().x, 20);
}

TEST_F(LevelManager, ALongRunKeepsOnlyItsNewestPieces) {
    newmode_mng& endless = stage_endless_run();
    endless.kept = 3;
    // A Ref turns false once its object is destroyed, so the pieces can still be asked about after
    // they are gone.
    std::vector<Ref<SceneObject>> made;
    for (int build = 0; build < 6; ++build) {
        endless.Create_Env();
        made.emplace_back(marker().parent());
    }
    // The removed pieces are looked at only after a frame has passed. Of six builds with three
    // kept, numbers 3, 4 and 5 remain.
    run_frames(1);
    for (std::size_t build = 0; build < made.size(); ++build) EXPECT_EQ(bool(made[build]), build >= 3) << build;
    EXPECT_EQ(scene().find_all_tagged(tags::chunk_marker).size(), 1U);
}

// Where the older pieces were taken away, a wall closes the road at the start of the oldest piece kept: one wall,
// moved on as the run goes on.
TEST_F(LevelManager, TheRoadBehindEndsAtAWall) {
    newmode_mng& endless = stage_endless_run();
    endless.kept = 2;
    std::vector<Ref<SceneObject>> made;
    for (int build = 0; build < 2; ++build) {
        endless.Create_Env();
        made.emplace_back(marker().parent());
    }
    // Two builds are within the two kept, so there is no wall yet.
    run_frames(1);
    EXPECT_EQ(walls().size(), 0U);
    for (int build = 0; build < 2; ++build) {
        endless.Create_Env();
        made.emplace_back(marker().parent());
    }
    run_frames(1);
    ASSERT_EQ(walls().size(), 1U);
    // After four builds the last two are kept, and the wall stands where the older of them begins,
    // at x = 30.
    EXPECT_EQ(walls().front()->world_position().x, made[2]->world_position().x);
}

TEST_F(LevelManager, AStarAddsItsPointsOnceAndPulsesTheCounter) {
    stage_level("{use: point_star, with: {points: 3}, at: [5, 0]}");
    move_player(5);
    EXPECT_EQ(get<Animator>("PointCounter").state, "Pulse");
    // The player leaves the star's place and comes back, and the amount must still be 3. The star
    // adds its points to the counter but only one to run_kills.
    for (const float x : {1.F, 5.F}) move_player(x);
    run(0.5);
    EXPECT_EQ(get<Animator>("PointCounter").state, "Rest");
    EXPECT_EQ(text_of("PointCounter/Amount"), "3");
    EXPECT_EQ(save().get(keys::run_kills), 1);
}

TEST_F(LevelManager, ATalkIsCountedAndClosesItsSign) {
    stage("[{name: Sign, BoxCollider: {}}, {newmode_mng: {deleter: Sign, doduktalk: end_room}}]");
    // One call does three things: it counts the talk for this person, builds the room named by
    // doduktalk, and disables the collider of the object named by deleter.
    the<newmode_mng>().talk_to(newmode_mng::Npc::musician);
    EXPECT_EQ(save().get(keys::npc_talks(keys::musician_npc)), 1);
    EXPECT_EQ(marker().parent()->name(), "end_room");
    EXPECT_FALSE(get<BoxCollider>("Sign").enabled());
}

}  // namespace
}  // namespace razmgah
