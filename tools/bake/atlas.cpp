#include "bake/atlas.hpp"

#include <array>
#include <numeric>

namespace razmgah {
namespace {

// Pages are laid out in cells as wide as the gutter, which stay apart when a page is halved.
constexpr int page_cells = page_side / gutter;

int cells_for(int texels) {
    return (texels + gutter - 1) / gutter + 2;
}

struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
};

// How far down each column of a page is filled.
struct Skyline {
    std::array<int, page_cells> filled{};

    // Takes the highest spot that is free.
    bool place(int width, int height, Spot& spot) {
        spot.y = page_cells;
        for (int x = 0; x + width <= page_cells; ++x) {
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + width);
            if (y < spot.y) spot = {spot.page, x, y};
        }
        if (spot.y + height > page_cells) return false;
        std::fill_n(filled.begin() + spot.x, width, spot.y + height);
        return true;
    }

    Bitmap blank_page() const {
        const auto width = std::ranges::count_if(filled, [](int depth) { return depth > 0; });
        return {int(width) * gutter, std::ranges::max(filled) * gutter};
    }
};

// Returns the picture's uv.
Rect paste(const Bitmap& picture, Bitmap& page, const Spot& spot) {
    const int left = (spot.x + 1) * gutter;
    const int top = (spot.y + 1) * gutter;
    for (int y = -gutter; y < (cells_for(picture.height) - 1) * gutter; ++y) {
        for (int x = -gutter; x < (cells_for(picture.width) - 1) * gutter; ++x) {
            page.at(left + x, top + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
    const auto uv = [&](int x, int y) { return Vec2{float(x) / float(page.width), float(y) / float(page.height)}; };
    return {uv(left, top), uv(left + picture.width, top + picture.height)};
}

}  // namespace

Atlas pack_atlas(const std::vector<const Bitmap*>& pictures) {
    std::vector<std::size_t> largest_first(pictures.size());
    std::iota(largest_first.begin(), largest_first.end(), 0);
    // Those that span most of a page come first, or they would roof over the gaps between the others.
    std::ranges::stable_sort(largest_first, std::greater(), [&](std::size_t i) {
        return std::pair(pictures[i]->width > page_side / 2, pictures[i]->height);
    });

    std::vector<Skyline> skylines;
    std::vector<Spot> spots(pictures.size());
    for (const std::size_t i : largest_first) {
        for (Spot& spot = spots[i];; ++spot.page) {
            if (std::size_t(spot.page) == skylines.size()) skylines.emplace_back();
            Skyline& skyline = skylines[std::size_t(spot.page)];
            if (skyline.place(cells_for(pictures[i]->width), cells_for(pictures[i]->height), spot)) break;
        }
    }

    Atlas atlas;
    for (const Skyline& skyline : skylines) atlas.pages.push_back(skyline.blank_page());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Spot& spot = spots[i];
        atlas.entries.push_back({spot.page, paste(*pictures[i], atlas.pages[std::size_t(spot.page)], spot)});
    }
    return atlas;
}

}  // namespace razmgah
