/*
 * Turns every page of the bestiary from first to last by its buttons, with some worlds open in the
 * save, and checks that a page of a closed world gives away only a black figure and empty texts.
 */
#include "enemies/bestiary.hpp"
#include "platform/animation/rig.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

using Bestiary = HeroStage;

TEST_F(Bestiary, ShowsOnePageAtATimeAndOnlyShadowsOfClosedWorlds) {
    save().set(keys::world_open(2), true);
    save().set(keys::world_open(5), true);
    stage("[{use: bestiary_page}]");
    run_frames(1);
    EXPECT_FALSE(touch_point("Earlier"));
    for (int page = 1; page <= ENEMY_INFO::page_count; ++page) {
        SCOPED_TRACE(page);
        // Pages 18 to 26 and those from 32 on belong to worlds left closed here.
        const bool known = page <= 17 || (page >= 27 && page <= 31);
        const SceneObject& shown = object("Page" + std::to_string(page));
        ASSERT_EQ(scene().find_all<Rig>().size(), 1);
        EXPECT_TRUE(shown.active());
        EXPECT_EQ(the<Rig>().color.r, known ? 1 : 0);
        for (const char* text : {"Name", "About"}) EXPECT_NE(shown.find_below(text)->get<Text>()->text.empty(), known);
        if (page < ENEMY_INFO::page_count) tap("Later");
    }
    EXPECT_FALSE(touch_point("Later"));
    // The button is gone on the last page, so the step is called directly; it may not move past
    // the end, and one tap back still leads to Page35.
    the<ENEMY_INFO>().R_PANEL();
    tap("Earlier");
    EXPECT_TRUE(object("Page35").active());
}

}  // namespace
}  // namespace razmgah
