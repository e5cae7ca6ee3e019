// A guardian's fight shows its name and health wide at the top of the screen, in place of the small bar over its head.
#include "enemies/melee_enemy.hpp"
#include "platform/ui/image.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

using testing::Contains;
using testing::Not;

// Walks the hero into a guardian's arena by touch and reads the screen as a player would see it.
// The tests call stage_arena() first and cross_threshold() after it, since the wide bar comes up
// only once the threshold is behind the hero.
class BossBarStage : public HeroStage {
protected:
    // The hero at 0, the arena's threshold at 1 and its guardian at 4.
    void stage_arena() {
        stage_hero(
            4, "{name: Music, AudioSource: {}}, {name: Arena, use: guardian_arena, at: [-2, 0], with: {width: 12}}");
    }
    void cross_threshold() {
        const Vec2 tilted = *touch_point("Stick") + Vec2{1, 0};
        engine.input().finger_down(1, tilted);
        // The frame limit ends the walk even if something blocks the hero, so a fault shows up as
        // a failed expectation and not as a hang.
        for (int frame = 0; frame < 120 && place().x < 1.5F; ++frame) run_frames(1);
        engine.input().finger_up(1, tilted);
        run_frames(2);
    }
    bool shows(const std::string& text) const {
        const auto texts = engine.ui().visible_texts();
        return std::ranges::find(texts, text) != texts.end();
    }
    SceneObject& small_bar() const { return *object("Guardian").find_below("Bar"); }
    float shown_health() const { return get<Image>("BossFill").fill_amount; }
};

TEST_F(BossBarStage, ShowsFromTheThresholdToTheGuardiansDeathInPlaceOfItsSmallBar) {
    stage_arena();
    EXPECT_FALSE(shows("اکوان دیو"));
    EXPECT_TRUE(small_bar().active());

    cross_threshold();
    EXPECT_TRUE(shows("اکوان دیو"));
    EXPECT_FALSE(small_bar().active());
    auto& guardian = get<EnemyBase>("Guardian");
    // A perk's extra health is part of the bar.
    guardian.health = guardian.starthealth + 200;
    run_frames(1);
    EXPECT_FLOAT_EQ(shown_health(), 1);
    guardian.takedamageEN(static_cast<int>(guardian.health / 4));
    run_frames(2);
    EXPECT_NEAR(shown_health(), 0.75, 0.01);

    guardian.takedamageEN(99999);
    run_frames(2);
    EXPECT_FALSE(object("BossBar").active());
    EXPECT_FALSE(shows("اکوان دیو"));
}

TEST_F(BossBarStage, LiesClearOfTheHerosOwnBarAndHidesUnderAPanel) {
    stage_arena();
    cross_threshold();
    for (const char* part : {"BossName", "BossFrame"}) {
        // Both parts are measured after the threshold is crossed, while they are on screen.
        const Rect boss = *engine.ui().rect_of(object(part));
        EXPECT_LT(boss.max.y, 150) << part;
        for (const char* hud : {"Health", "Portrait"}) {
            EXPECT_FALSE(boss.overlaps(*engine.ui().rect_of(object(hud)))) << part << " and " << hud;
        }
    }

    add_templates("covering_panel: {use: modal, with: {title: مکث}}");
    SceneObject& panel = spawn("covering_panel");
    run_frames(1);
    EXPECT_FALSE(shows("اکوان دیو"));
    // The panel is only switched off, and the name has to return by itself: covering the bar does
    // not end the fight.
    panel.deactivate();
    run_frames(1);
    EXPECT_TRUE(shows("اکوان دیو"));
}

}  // namespace
}  // namespace razmgah
