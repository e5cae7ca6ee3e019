/*
 * Builds one solid grid from text maps and answers collisions and outlines from it. Reading turns
 * each map upside down, so that row 0 is the lowest. Enabling the terrain then sets its sections
 * side by side and copies their solid cells into the grid, so lookups need that step first.
 * Meanwhile update() wakes sections near the tagged object, and a section's start() spawns what
 * its marks name in the legend.
 */
#include "platform/terrain/terrain.hpp"

#include <sstream>

#include <fmt/core.h>

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

// Each is a left turn from the one before.
constexpr std::array<Cell, 4> headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

bool is_thing(char mark) {
    return mark != solid_mark && mark != air_mark;
}

const Terrain* terrain_of(const SceneObject& section) {
    return section.parent() ? section.parent()->get<Terrain>() : nullptr;
}

}  // namespace

static void read(const Node& node, TerrainLegend& legend, const Binding& binding) {
    if (node.is_list()) {
        for (const Node& part : node.items()) read(part, legend, binding);
        return;
    }
    for (const auto& [mark, name] : node.entries()) {
        // One byte, as a map cell is; a letter that takes several bytes in UTF-8 is refused.
        if (mark.text().size() != 1 || !is_thing(mark.text()[0])) {
            mark.fail("a legend's key is one character other than # and .");
        }
        read(name, legend.things[mark.text()[0]], binding);
    }
}

static void read(const Node& node, TerrainMap& map, const Binding& binding) {
    // A section's template that is checked on its own has no legend yet.
    const Terrain* terrain = terrain_of(binding.object);
    map = {};
    std::istringstream lines(node.text());
    for (std::string row; std::getline(lines, row);) {
        map.rows.push_back(row);
        if (int(row.size()) != map.width()) {
            node.fail(fmt::format("row {} of the map has {} cells, not {}", map.height(), row.size(), map.width()));
        }
        for (const char mark : row) {
            if (!terrain || !is_thing(mark) || terrain->legend.things.contains(mark)) continue;
            node.fail(fmt::format("\"{}\" in row {} of the map is not in the legend", mark, map.height()));
        }
    }
    if (map.width() == 0) node.fail("the map is empty");
    std::ranges::reverse(map.rows);
}

Cell Cell::at(Vec2 point) {
    // Clamping comes before the conversion, since a float beyond the int range has no defined
    // result; fmax() also turns NaN into -1e6. Rounding down sends -0.5 to cell -1, not 0.
    const auto whole = [](float value) { return int(std::floor(std::fmin(std::fmax(value, -1e6F), 1e6F))); };
    return {whole(point.x), whole(point.y)};
}

void TerrainSection::describe(Schema<TerrainSection>& schema) {
    schema.field("map", &TerrainSection::map);
}

void TerrainSection::start() {
    awake_ = true;
    const Terrain* terrain = terrain_of(object());
    if (!terrain) return;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            const auto thing = terrain->legend.things.find(map.rows[std::size_t(y)][std::size_t(x)]);
            if (thing == terrain->legend.things.end()) continue;
            scene().spawn_shifted(thing->second, object(), Cell{x, y}.foot());
        }
    }
}

void Terrain::describe(Schema<Terrain>& schema) {
    schema.field("legend", &Terrain::legend);
    schema.field("wake_tag", &Terrain::wake_tag);
    schema.field("wake_range", &Terrain::wake_range);
    schema.field("friction", &Terrain::friction);
}

void Terrain::on_enable() {
    // Not in start(): by then everything on the sections must stand in its place.
    if (sections_.empty()) lay_out_sections();
    Collider::on_enable();
}

void Terrain::lay_out_sections() {
    for (const auto& child : object().children()) {
        auto* section = child->get<TerrainSection>();
        if (!section) continue;
        // Only the height is taken from the content, rounded to a whole cell. After a section 10
        // cells wide from column 0, the next starts at column 10.
        section->origin_ = {end_.x, int(std::lround(child->position.y))};
        child->position = section->origin_.corner();
        first_.y = std::min(first_.y, section->origin_.y);
        end_ = {end_.x + section->map.width(), std::max(end_.y, section->origin_.y + section->map.height())};
        sections_.emplace_back(section);
    }
    // Cells can be indexed only once the bounds are final, hence the second pass. The first index
    // above the top row equals the number of cells.
    solid_.resize(index({0, end_.y}));
    for (const TerrainSection* section : sections_) copy_ground(*section);
}

void Terrain::copy_ground(const TerrainSection& section) {
    const Cell origin = section.origin_;
    // Starts below the section where others reach lower: with its origin at 3 and the lowest row
    // at 0, y runs from -3, and the bottom row is repeated for -3 to -1.
    for (int y = first_.y - origin.y; y < section.map.height(); ++y) {
        for (int x = 0; x < section.map.width(); ++x) {
            const char mark = section.map.rows[std::size_t(std::max(y, 0))][std::size_t(x)];
            solid_[index(origin + Cell{x, y})] = mark == solid_mark;
        }
    }
}

void Terrain::update() {
    const SceneObject* waker = scene().find_tagged(wake_tag);
    if (!waker) return;
    const float x = place().inverse().point(waker->world_position()).x;
    for (TerrainSection* section : sections_) {
        if (!section || section->awake_) continue;
        const float into = x - float(section->origin_.x);
        // With a range of 5, a section from column 10 that is 8 wide wakes while x is between 5
        // and 23.
        if (into > -wake_range && into < float(section->map.width()) + wake_range) section->object().activate();
    }
}

bool Terrain::is_solid(Cell cell) const {
    // Ground goes on below the lowest row as a copy of it, while beyond the sides and the top is
    // air. The bounds are tested before the grid is read.
    cell.y = std::max(cell.y, first_.y);
    return cell.x >= 0 && cell.x < end_.x && cell.y < end_.y && solid_[index(cell)];
}

void Terrain::add_pieces(const Affine& place, const Rect& area, std::vector<Convex>& pieces) const {
    const Rect wanted = place.inverse().bounds(area);
    const Cell low = Cell::at(wanted.min);
    const Cell high = Cell::at(wanted.max);
    const int last_x = std::min(high.x, end_.x - 1);
    for (int y = std::max(low.y, first_.y); y <= std::min(high.y, end_.y - 1); ++y) {
        for (int x = std::max(low.x, 0); x <= last_x; ++x) {
            // Merges neighbours into one box: solid cells 3 to 5 become a box from 3 to 6. After
            // the run x is at an air cell or past the end, so the outer step skips nothing solid.
            const Cell run_start{x, y};
            while (x <= last_x && is_solid({x, y})) ++x;
            if (x > run_start.x) pieces.push_back(Convex::box({run_start.corner(), Cell{x, y + 1}.corner()}, place));
        }
    }
}

std::vector<std::vector<Vec2>> Terrain::loops() const {
    // Every outline, a cave's too, runs along the underside of some cell.
    std::vector<std::vector<Vec2>> found;
    std::vector<bool> traced(solid_.size());
    for (int y = first_.y; y < end_.y; ++y) {
        for (int x = 0; x < end_.x; ++x) {
            if (!is_filled({x, y}) || is_filled({x, y - 1}) || traced[index({x, y})]) continue;
            found.push_back(trace_loop({x, y}, traced));
        }
    }
    return found;
}

// Walks with the ground on the left and air on the right, noting the corners, until it is back below `start`.
std::vector<Vec2> Terrain::trace_loop(Cell start, std::vector<bool>& traced) const {
    std::vector<Vec2> corners;
    Cell cell = start;
    std::size_t heading = 0;
    // The walk may pass the start cell along its other sides, so both cell and heading must match
    // to end it.
    do {
        if (heading == 0) traced[index(cell)] = true;
        const std::size_t right = (heading + 3) % 4;
        const Cell ahead = cell + headings[heading];
        const Cell ahead_right = ahead + headings[right];
        if (is_filled(ahead) && !is_filled(ahead_right)) {
            cell = ahead;
            continue;
        }
        // The midpoint between the two diagonal cells is their shared corner: from (2, 3) heading
        // right it is (3, 3).
        corners.push_back(mix(cell.corner(), ahead_right.corner(), 0.5F) + Vec2{0.5F, 0.5F});
        if (is_filled(ahead)) {
            cell = ahead_right;
            heading = right;
        } else {
            // Also taken when only ahead_right is filled, so the outline does not cross between
            // cells that touch just at a corner.
            heading = (heading + 1) % 4;
        }
    } while (cell != start || heading != 0);
    return corners;
}

}  // namespace razmgah
