// Figures in a melee stand side by side, and each bar shows over its own enemy alone.
#include <fmt/core.h>

#include <optional>

#include "enemies/enemy.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "platform/drawing/world_pass.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

// Keeps the smallest rectangle around all that is painted, and around each call, in world units.
class BoundsPainter final : public Painter {
public:
    void triangles(Texture* /*texture*/, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& /*paint*/) override {
        std::optional<Rect> call;
        for (const TexturedPoint& point : points) {
            const Vec2 p = place.point(point.position);
            call = call ? joined(*call, {p, p}) : Rect{p, p};
        }
        if (!call) return;
        calls.push_back(*call);
        bounds = bounds ? joined(*bounds, *call) : *call;
    }
    void push_clip(const Rect& /*area*/) override {}
    void pop_clip() override {}
    Rect visible() const override { return {{-1e6F, -1e6F}, {1e6F, 1e6F}}; }
    float pixel_scale() const override { return 1; }

    std::optional<Rect> bounds;
    std::vector<Rect> calls;
};

// What is drawn, by components of type T, of that object and all that is active below it.
template <class T>
BoundsPainter painted(SceneObject& object) {
    BoundsPainter painter;
    object.visit([&painter](SceneObject& part) {
        if (!part.active()) return;
        for (const auto& component : part.components()) {
            auto* drawable = dynamic_cast<T*>(component.get());
            if (drawable && drawable->enabled()) drawable->draw(painter, part.world_transform() * pixels_to_units);
        }
    });
    return painter;
}
template <class T>
Rect drawn(SceneObject& object) {
    return painted<T>(object).bounds.value();
}

// The trunk of a figure: its limbs and what it holds may well pass over the foe that it strikes, but no more.
Rect trunk_of(SceneObject& fighter) {
    auto* figure = fighter.get_in_children<Rig>();
    for (const Skeleton::Slot& slot : figure->skeleton->slots) {
        const bool trunk = slot.name == "torso" || slot.name == "head" || slot.name == "body" || slot.name == "cap";
        if (!trunk) figure->slot(slot.name)->sprite = {};
    }
    return drawn<Rig>(fighter);
}

// How far two bodies lie inside one another, along the ground.
float overlap(const Rect& a, const Rect& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
}

// Whether two rectangles share some ground, and some height too.
bool lie_over(const Rect& a, const Rect& b) {
    return a.overlaps(b);
}

class Spacing : public HeroStage, public testing::WithParamInterface<const char*> {
protected:
    // The hero at 0 facing right, and the foe at 5 facing it.
    void face_foe() {
        stage_hero(4, fmt::format("{{name: Foe, use: {}, at: [5, 0], scale: [-1, 1]}}", GetParam()));
        harm_before_ = hero().health;
    }
    SceneObject& foe() const { return object("Foe"); }
    float into_foe() { return overlap(trunk_of(hero().object()), trunk_of(foe())); }
    // In any state but standing, resting and walking.
    bool foe_strikes() const {
        const auto& machine = get<Animator>("Foe");
        return !machine.in_state("Walk") && !machine.in_state("Idle") && !machine.in_state("Rest");
    }
    void run_right(bool on) {
        const Vec2 tilted = *touch_point("Stick") + Vec2{1, 0};
        if (on) {
            engine.input().finger_down(1, tilted);
        } else {
            engine.input().finger_up(1, tilted);
        }
    }

    float harm_before_ = 0;
};

TEST_P(Spacing, AFoeStopsAtItsReachAndStrikesFromThere) {
    face_foe();
    hero().object().get<Rigidbody>()->freeze_x = true;
    run(4);
    const float reach = foe().get<Enemy>()->stoprange;
    EXPECT_GE(foe().position.x, reach - 0.05);
    EXPECT_LT(into_foe(), 0);
    EXPECT_LT(hero().health, harm_before_);
}

TEST_P(Spacing, AHeroWhoRunsAtAFoeStopsAtItsBody) {
    face_foe();
    run_right(true);
    // A blow or a stance may lean into the hero for a moment; standing or walking, the bodies keep apart.
    int calm_frames = 0;
    const auto calm = [&] {
        run_frames(1);
        calm_frames = foe_strikes() ? 0 : calm_frames + 1;
        return calm_frames > 15;
    };
    for (int frame = 0; frame < 240; ++frame) {
        if (calm()) {
            ASSERT_LE(into_foe(), 0.06) << "frame " << frame;
        }
    }
    run_right(false);
    run(1);
    for (int frame = 0; frame < 300 && !calm(); ++frame) {
    }
    EXPECT_LT(into_foe(), 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Spacing,
                         testing::Values("goblin", "mushroom", "possessed", "soldier", "rhino", "knight", "guardian_w1",
                                         "guardian_w3", "white_div"),
                         [](const auto& kind) { return std::string(kind.param); });

// Zombies from behind and a guardian with goblins in front: each stands clear of the next, and its bar is over its own
// figure alone.
TEST_F(HeroStage, FoesWaitALittleApartAndEachBarIsOverItsOwn) {
    stage_hero(4, R"({name: Zombie$(item), repeat: 1..4, use: possessed, at: [-5, 0]},
                     {name: Guardian, use: guardian_w1, at: [9, 0], scale: [-1, 1]},
                     {name: Goblin$(item), repeat: 1..2, use: goblin, at: [$(3 + item * 0.3), 0], scale: [-1, 1]})");
    hero().object().get<Rigidbody>()->freeze_x = true;
    const std::vector<std::string> foes{"Zombie1", "Zombie2", "Zombie3", "Zombie4", "Guardian", "Goblin1", "Goblin2"};
    run(6);
    std::vector<std::pair<std::string, Rect>> trunks{{"hero", trunk_of(hero().object())}};
    for (const std::string& name : foes) trunks.emplace_back(name, trunk_of(object(name)));
    for (std::size_t i = 0; i < trunks.size(); ++i) {
        for (std::size_t j = i + 1; j < trunks.size(); ++j) {
            EXPECT_LT(overlap(trunks[i].second, trunks[j].second), -0.05)
                << trunks[i].first << " and " << trunks[j].first;
        }
    }
    for (const std::string& name : foes) {
        const Rect bar = drawn<Image>(*object(name).find_below("Bar"));
        for (const auto& [other, trunk] : trunks) {
            if (other != name) {
                EXPECT_FALSE(lie_over(bar, trunk)) << "the bar of " << name << " over " << other;
            }
        }
        for (const std::string& neighbour : foes) {
            if (neighbour == name) continue;
            EXPECT_FALSE(lie_over(bar, drawn<Image>(*object(neighbour).find_below("Bar"))))
                << name << ", " << neighbour;
        }
    }
}

// Tall heroes with short foes at both sides and one in the air: where a bar and the hero's figure, weapon and all, lie
// over each other, the hero is painted last.
TEST_F(HeroStage, TheHeroIsPaintedOverTheBarsOfTheFoesAtItsSide) {
    const std::vector<std::string> foes{"Mushroom", "Goblin", "Bat"};
    for (const int number : {3, 8, 13}) {
        SCOPED_TRACE(fmt::format("hero {}", number));
        stage_hero(number, R"({name: Mushroom, use: mushroom, at: [2.5, 0], scale: [-1, 1]},
                              {name: Goblin, use: goblin, at: [-2.5, 0]}, {name: Bat, use: bat, at: [1, 0]})");
        hero().health = 1e6F;
        int covered = 0;
        for (int frame = 0; frame < 180; ++frame) {
            run_frames(1);
            BoundsPainter scene_painter;
            WorldPass().paint(scene(), scene_painter);
            const auto painted_at = [&](const Rect& call) {
                const auto found = std::ranges::find_if(scene_painter.calls, [&](const Rect& other) {
                    return distance(other.min, call.min) + distance(other.max, call.max) < 1e-4F;
                });
                return found - scene_painter.calls.begin();
            };
            const std::vector<Rect> hero_calls = painted<Rig>(hero().object()).calls;
            for (const std::string& foe : foes) {
                for (const Rect& bar : painted<Image>(*object(foe).find_below("Bar")).calls) {
                    for (const Rect& piece : hero_calls) {
                        if (!lie_over(bar, piece)) continue;
                        ++covered;
                        ASSERT_LT(painted_at(bar), painted_at(piece)) << foe << ", frame " << frame;
                    }
                }
            }
        }
        EXPECT_GT(covered, 0) << "no bar came near the hero";
    }
}

}  // namespace
}  // namespace razmgah
