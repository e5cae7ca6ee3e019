// Ground drawn as character maps: several sections side by side make one grid of unit cells, and one collider.
#pragma once

#include <map>

#include "platform/content/template.hpp"
#include "platform/physics/collider.hpp"

namespace razmgah {

// Counted from the terrain's origin; the cell covers x..x+1 and y..y+1.
struct Cell {
    int x = 0;
    int y = 0;

    static Cell at(Vec2 point);
    Vec2 corner() const { return {float(x), float(y)}; }
    Vec2 foot() const { return corner() + Vec2{0.5F, 0}; }  // where a thing in it stands

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

inline constexpr char solid_mark = '#';
inline constexpr char air_mark = '.';

struct TerrainMap {
    std::vector<std::string> rows;  // from the bottom up, all of one length

    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

struct TerrainLegend {
    std::map<char, Template> things;
};

// One map, on a child of the Terrain. Its ground is always there; its things appear when its object is first active.
class TerrainSection final : public Component {
public:
    static void describe(Schema<TerrainSection>& schema);

    void start() override;

    TerrainMap map;

private:
    friend class Terrain;

    Cell origin_;
    bool awake_ = false;
};

class Terrain final : public Collider {
public:
    static void describe(Schema<Terrain>& schema);

    void on_enable() override;
    void update() override;

    // The bottom row goes on downward for ever; beside and above the maps is air.
    bool is_solid(Cell cell) const;
    Cell cell_at(Vec2 world_point) const { return Cell::at(place().inverse().point(world_point)); }

    Rect bounds_at(const Affine& place) const override { return place.bounds({first_.corner(), end_.corner()}); }
    void add_pieces(const Affine& place, const Rect& area, std::vector<Convex>& pieces) const override;
    std::vector<std::vector<Vec2>> loops() const override;

    TerrainLegend legend;
    // An inactive section is activated, once, when the object with this tag comes within this range of its columns.
    std::string wake_tag;
    float wake_range = 16;

private:
    void lay_out_sections();
    void copy_ground(const TerrainSection& section);
    std::size_t index(Cell cell) const { return std::size_t((cell.y - first_.y) * end_.x + cell.x); }
    // Solid, and within the grid.
    bool is_filled(Cell cell) const { return cell.y >= first_.y && is_solid(cell); }
    std::vector<Vec2> trace_loop(Cell start, std::vector<bool>& traced) const;

    std::vector<Ref<TerrainSection>> sections_;
    Cell first_, end_;  // the grid's bottom left cell, and the one beyond its top right
    std::vector<bool> solid_;
};

}  // namespace razmgah
