// The cloth strip: it hangs from its anchor and follows it, trails behind a figure that runs, and stirs while it
// stands.

#include "platform/animation/cloth_strip.hpp"
#include "platform/drawing/batch.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class ClothTest : public Stage {
protected:
    // A figure facing +x (or mirrored) with a cape hung from its shoulder slot, on the person skeleton.
    ClothStrip& hang(float facing = 1) {
        stage(R"(
- name: Walker
  scale: [)" + std::to_string(facing) +
              R"(, 1]
  children:
    - {name: Cape, ClothStrip: {rig: Figure, anchor: cape_top, segments: 4, length: 80, stir: 0}}
    - {name: Figure, scale: 2, Rig: {skeleton: person}})");
        return get<ClothStrip>("Cape");
    }
    // Where the strip's top and bottom middles lie in the world.
    static Vec2 middle(const std::vector<TexturedPoint>& edges, std::size_t row, const SceneObject& cape) {
        const Vec2 local = (edges[2 * row].position + edges[2 * row + 1].position) / 2;
        return (cape.world_transform() * pixels_to_units).point(local);
    }
};

TEST_F(ClothTest, TheStripHangsFromItsAnchorAndFollowsIt) {
    ClothStrip& cape = hang();
    Rig& figure = get<Rig>("Figure");
    const auto anchor = [&] {
        return (figure.object().world_transform() * pixels_to_units).point(figure.joint("cape_top"));
    };
    std::vector<TexturedPoint> edges = cape.edges();
    ASSERT_EQ(edges.size(), 10U);
    EXPECT_LT(distance(middle(edges, 0, cape.object()), anchor()), 1e-3F);
    // Hanging still, it falls below its anchor, its length long in the rig's pixels (twice the world's here).
    EXPECT_NEAR(anchor().y - middle(edges, 4, cape.object()).y, 1.6F, 0.2F);

    object("Walker").position = {3, 2};
    edges = cape.edges();
    EXPECT_LT(distance(middle(edges, 0, cape.object()), anchor()), 1e-3F);
}

// Running forward the cloth swings out behind, whichever way the figure faces; standing again it settles back.
TEST_F(ClothTest, ItTrailsBehindARunningFigureAndSettlesWhenItStops) {
    for (const float facing : {1.0F, -1.0F}) {
        SCOPED_TRACE(facing);
        ClothStrip& cape = hang(facing);
        SceneObject& walker = object("Walker");
        const auto behind = [&] {
            const std::vector<TexturedPoint> edges = cape.edges();
            return (middle(edges, 0, cape.object()).x - middle(edges, 4, cape.object()).x) * facing;
        };
        const float at_rest = behind();  // the shoulder's bone already leans it back a little
        for (int frame = 0; frame < 60; ++frame) {
            walker.position.x += facing * 10.0F / 60;
            run_frames(1);
        }
        EXPECT_GT(behind(), at_rest + 0.5F);
        run(3);
        EXPECT_NEAR(behind(), at_rest, 0.05F);
    }
}

TEST_F(ClothTest, ItStirsOnTheGameClockWhileItStands) {
    ClothStrip& cape = hang();
    cape.stir = 6;
    const auto tip = [&] { return middle(cape.edges(), 4, cape.object()); };
    std::vector<float> seen;
    for (int step = 0; step < 8; ++step) {
        run(0.3);
        seen.push_back(tip().x);
    }
    EXPECT_GT(*std::ranges::max_element(seen) - *std::ranges::min_element(seen), 0.05F);
    // A paused game holds it still.
    clock().time_scale = 0;
    const Vec2 held = tip();
    run(1);
    EXPECT_LT(distance(tip(), held), 1e-4F);
}

TEST_F(ClothTest, ItDrawsTwoTrianglesASegmentUnlessItIsOutOfSight) {
    ClothStrip& cape = hang();
    const auto drawn = [&](Vec2 at) {
        Batch batch;
        batch.look_through({}, {1000, 1000});
        cape.draw(batch, Affine::from(at));
        std::size_t vertices = 0;
        for (const DrawCall& call : batch.finish()) vertices += call.vertices.size();
        return vertices;
    };
    EXPECT_EQ(drawn({500, 500}), 4U * 6U);
    EXPECT_EQ(drawn({-2000, 500}), 0U);
}

}  // namespace
}  // namespace razmgah
