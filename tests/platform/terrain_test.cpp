/*
 * Builds a ground from two character maps and tests it through the physics: a sliding box, a
 * bouncing ball, overlap queries and a ray. Sections join from left to right into one collider,
 * the last map row lies lowest, and a legend letter places a template in its cell. A section that
 * starts inactive gets its objects once something with the wake tag comes near. Broken maps must
 * stop the load with a message that tells where.
 */
#include "platform/terrain/terrain.hpp"

#include "support/physics_stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The second section is sunk by one cell, so that the floor runs level through both.
const std::string level = R"(
- name: Ground
  at: [100, 0]
  Terrain: {legend: {f: flag}, wake_tag: walker, wake_range: 2}
  children:
    - name: West
      TerrainSection:
        map: |
          ###.....
          #.#.....
          ###....f
          ########
    - name: East
      at: [0, -1]
      active: false
      TerrainSection:
        map: |
          ......#.
          ..f....#
          ########
          ########
)";

class TerrainTest : public PhysicsStage {
protected:
    TerrainTest() { add_templates("flag: {at: [0, 0.25]}"); }
};

TEST_F(TerrainTest, BoxSlidesOverTheSeamInOneContactAndWakesTheSectionAhead) {
    stage(level + R"(
- name: Box
  tag: walker
  at: [104, 1.5]
  Rigidbody: {freeze_rotation: true, velocity: [4, 0], gravity_scale: 5}
  BoxCollider: {size: 0.8, friction: 0}
  Witness: {})");
    run(0.2);
    // The f stands in column 7, one row above the lowest: 100 + 7.5 across, and the cell's floor
    // at 1 plus the template's own 0.25 up.
    EXPECT_EQ(object("West/flag").world_position(), (Vec2{107.5F, 1.25F}));
    // The box is at about 104.8 by now, more than the wake range of 2 away from East, which begins
    // at 108.
    EXPECT_FALSE(object("East").find_below("flag"));
    run(2);
    EXPECT_NEAR(get<Rigidbody>("Box").velocity.x, 4, 1e-3);
    EXPECT_EQ(object("East/flag").world_position(), (Vec2{110.5F, 1.25F}));
    run(2);
    // The wall of East begins at 108 + 7 = 115, and the box is 0.4 wide on either side of its
    // centre, so it stops at 114.6.
    EXPECT_NEAR(object("Box").position.x, 114.6, 0.03);
    EXPECT_THAT(get<Witness>("Box").events, ElementsAre("hit Ground"));
}

TEST_F(TerrainTest, IsOneColliderThatIsSolidInsideAndHollowInItsCaves) {
    stage(level + "- {name: Ball, at: [101.5, 2.5], Rigidbody: {velocity: [9, 9]}, CircleCollider: {radius: 0.2}}");
    run(2);
    Terrain& terrain = get<Terrain>("Ground");
    EXPECT_EQ(terrain.cell_at(object("Ball").position), (Cell{1, 2}));
    object("Ball").destroy();

    EXPECT_THAT(physics().overlap_circle({104.5F, -0.5F}, 0.1F), ElementsAre(&terrain));
    EXPECT_THAT(physics().overlap_circle({108, 1}, 5), ElementsAre(&terrain));
    // The cave is one cell wide, so a circle of radius 0.45 about its middle clears the walls by
    // 0.05.
    EXPECT_THAT(physics().overlap_circle({101.5F, 2.5F}, 0.45F), ElementsAre());
    EXPECT_NEAR(physics().raycast({108, 9}, {0, -1}, 100).value().point.y, 1, 0.002);
    // Below the maps the ground goes on as solid, but column 16 is past the two maps of eight
    // columns and is empty.
    EXPECT_TRUE(terrain.is_solid({3, -50}));
    EXPECT_FALSE(terrain.is_solid({16, 0}));
}

TEST_F(TerrainTest, FaultyMapsAreRefusedAtLoad) {
    // Legend, map and a part of the expected message. The doubled backslash leaves the line break
    // for YAML to decode, and rows are counted from 1 at the top.
    const std::array<std::string, 3> cases[] = {
        {"{f: flag}", "f.\\n#x", "\"x\" in row 2"},
        {"{}", "..\\n###", "row 2 of the map has 3 cells"},
        {"{f: flog}", "#", "flag"},
    };
    for (const auto& [legend, map, complaint] : cases) {
        const std::string objects = "- {name: A, Terrain: {legend: " + legend +
                                    "}, children: [{name: B, TerrainSection: {map: \"" + map + "\"}}]}";
        EXPECT_THAT([&] { stage(objects); }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace razmgah
