// The long lists of the menu's screens, at the shapes of screen that the game supports.
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/ui.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

class ScrollLists : public Stage {
protected:
    Rect rect(const SceneObject& object) const { return engine.ui().rect_of(object).value(); }
};

TEST_F(ScrollLists, EachScrollsUntilItsLastRowIsWhole) {
    for (const Vec2 size : {Vec2{1280, 720}, {1024, 768}, {1680, 720}}) {
        engine.screen_size = size;
        for (const char* page : {"stones_page", "quests_page", "titles_page", "banners_page", "statistics_page"}) {
            SCOPED_TRACE(testing::Message() << page << " at " << size.x << "x" << size.y);
            stage("[]");
            spawn(page);
            run(1);
            auto& list = the<ScrollView>();
            const SceneObject& last = *list.object().children().back();
            const Rect view = rect(list.object());
            EXPECT_GT(rect(last).max.y, view.max.y);  // out of sight at first

            list.scroll_by({0, 1e6F});
            const Rect row = rect(last);
            EXPECT_GE(row.min.y, view.min.y);
            EXPECT_LE(row.max.y, view.max.y);
            EXPECT_LE(view.max.y, engine.ui().design_size().y);
        }
    }
}

}  // namespace
}  // namespace razmgah
