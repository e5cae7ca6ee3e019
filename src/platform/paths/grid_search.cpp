/*
 * Searches outward from the start cell, taking the most promising cell first, until it comes near
 * enough to the goal, runs out of cells or has spent its budget. `visits_` holds what is known of
 * each cell met so far, and `frontier_` the cells still to be gone through. The route is then read
 * backwards along the `previous` links.
 */
#include "platform/paths/grid_search.hpp"

#include <map>
#include <optional>
#include <queue>
#include <utility>

namespace razmgah {
namespace {

using Cell = std::pair<int, int>;

constexpr Cell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// With the goal in the middle of its cell, the four side neighbours are 1 cell away and count as
// arrival, while the diagonal ones at about 1.41 do not.
constexpr float arrival_in_cells = 1.3F;  // takes in the free cells next to an end point whose own cell is blocked
// Keeps the cell numbers well within `int`, and small enough for a float to hold their centres
// exactly.
constexpr float farthest_cell = 1e6F;

class Search {
public:
    Search(const GridSearch& grid, Vec2 goal) : grid_(grid), goal_(goal) {}

    Route run(Cell start) {
        // Entered without asking `is_blocked`, and `blocked` does not ask about known cells, so a
        // start inside an obstacle still counts as free.
        visits_[start] = {.cost = 0};
        frontier_.emplace(0.0F, start);
        for (int budget = grid_.most_cells; budget > 0 && !frontier_.empty();) {
            const Cell cell = frontier_.top().second;
            frontier_.pop();
            // A cell is queued again whenever a cheaper way to it turns up. The cheapest copy
            // comes out first; the later ones are skipped here and cost no budget.
            if (std::exchange(visits_[cell].done, true)) continue;
            if (distance(center(cell), goal_) <= arrival_in_cells * grid_.cell_size) return route_to(cell);
            for (const Cell& step : steps) try_step(cell, step);
            --budget;
        }
        return {.error = true};
    }

private:
    struct Visit {
        float cost = INFINITY;
        std::optional<Cell> previous;
        bool blocked = false;
        bool done = false;
    };

    Vec2 center(Cell cell) const { return Vec2{float(cell.first) + 0.5F, float(cell.second) + 0.5F} * grid_.cell_size; }

    bool blocked(Cell cell) {
        const auto [entry, is_new] = visits_.try_emplace(cell);
        if (is_new) entry->second.blocked = grid_.is_blocked(center(cell));
        return entry->second.blocked;
    }

    void try_step(Cell from, Cell step) {
        const Cell to{from.first + step.first, from.second + step.second};
        // A diagonal step needs both cells beside it free, so that no corner is cut.
        if (blocked(to) || blocked({to.first, from.second}) || blocked({from.first, to.second})) return;
        const float cost = visits_[from].cost + distance(center(from), center(to));
        if (cost >= visits_[to].cost) return;
        visits_[to].cost = cost;
        visits_[to].previous = from;
        // Ranked by the way so far plus the straight line to the goal. That line is never longer
        // than the way that remains, so a cell that is done needs no second look.
        frontier_.emplace(cost + distance(center(to), goal_), to);
    }

    Route route_to(Cell last) {
        Route route{.waypoints = {goal_}};
        // The start has no `previous`, which ends the loop and keeps it out of the route. If the
        // start is already near enough, the goal is the only waypoint.
        for (Cell cell = last; visits_[cell].previous; cell = *visits_[cell].previous) {
            route.waypoints.push_back(center(cell));
        }
        std::ranges::reverse(route.waypoints);
        return route;
    }

    using Candidate = std::pair<float, Cell>;

    const GridSearch& grid_;
    Vec2 goal_;
    std::map<Cell, Visit> visits_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier_;
};

}  // namespace

Route GridSearch::find(Vec2 from, Vec2 to) const {
    const Vec2 start = from / cell_size;
    // Written as a negated whole so that NaN, which fails every comparison, ends up as an error
    // too.
    if (!(cell_size > 0 && length(start) < farthest_cell && std::isfinite(length(to)))) return {.error = true};
    // `floor` and not a plain cast, which would put -0.5 into cell 0 instead of cell -1.
    return Search(*this, to).run({int(std::floor(start.x)), int(std::floor(start.y))});
}

}  // namespace razmgah
