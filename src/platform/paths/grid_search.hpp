// The shortest way over a grid of square cells, found with A*.
#pragma once

#include <functional>

#include "platform/core/math.hpp"

namespace razmgah {

struct Route {
    bool error = false;           // no way was found
    std::vector<Vec2> waypoints;  // from the first step after the start up to the end point itself
};

// The grid has no edges: cells are asked about only as the search meets them, once each.
struct GridSearch {
    float cell_size = 1;
    int most_cells = 300;  // it gives up after going through this many
    std::function<bool(Vec2 cell_center)> is_blocked;

    // Both points may lie against an obstacle, as the feet of someone standing do.
    Route find(Vec2 from, Vec2 to) const;
};

}  // namespace razmgah
