// Routes over the grid.
#include "platform/paths/grid_search.hpp"

#include <gtest/gtest.h>

namespace razmgah {
namespace {

TEST(GridSearch, GoesAroundAWallWithoutCuttingItsCorners) {
    // The wall reaches far down but ends at y = 2, so the way round is over its top.
    const Rect wall{{3, -50}, {4, 2}};
    const Route route =
        GridSearch{.is_blocked = [&](Vec2 cell) { return wall.contains(cell); }}.find({0.5F, 0.5F}, {7, 0});
    ASSERT_FALSE(route.error);
    EXPECT_EQ(route.waypoints.back(), (Vec2{7, 0}));
    // A tenth wider than the wall on each side, to catch a leg whose middle grazes a corner.
    const Rect near_wall{{2.9F, -50}, {4.1F, 2.1F}};
    for (std::size_t i = 1; i < route.waypoints.size(); ++i) {
        EXPECT_FALSE(near_wall.contains(mix(route.waypoints[i - 1], route.waypoints[i], 0.5F)));
    }
}

TEST(GridSearch, GivesUpWhenThereIsNoWay) {
    // This wall has no end in y, so the search must stop by itself.
    const GridSearch search{.is_blocked = [](Vec2 cell) { return cell.x > 3 && cell.x < 4; }};
    EXPECT_TRUE(search.find({0, 0}, {8, 0}).error);
    EXPECT_TRUE(search.find({NAN, 0}, {1, 0}).error);
}

}  // namespace
}  // namespace razmgah
