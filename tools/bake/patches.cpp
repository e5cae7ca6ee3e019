/*
 * Splits a picture into a grid of cells, classifies each by its texels and merges equal neighbours
 * into rectangular patches. find_patches chooses the cell size, the constructor of PatchFinder
 * fills the grid of kinds, and patches() then uses that grid up from top to bottom. Clear cells
 * yield no patch. Classification looks a little beyond the cell, so that filtering at its edge
 * can't bring in a texel that contradicts its kind.
 */
#include "bake/patches.hpp"

namespace razmgah {
namespace {

// Patches are made of cells about this wide in the drawing. A small picture has finer ones, as it may be blown up.
constexpr float cell_pixels = 20;
constexpr int fewest_cells = 16;
// Filtering mixes in texels from this far outside a patch.
constexpr int reach = 1 << patch_halvings;
// How far a gradient may be from a texel that it stands in for: hardly more than rounding does.
constexpr float tolerance = 1.3F / 255;

// From the first column and row up to, but without, the last.
struct Block {
    int left, top, right, bottom;

    // Stops at the first texel that fails, and holds for an empty block. gradient_of also uses it
    // as a plain loop, with a test that returns true.
    bool all_of(const auto& test) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!test(x, y)) return false;
            }
        }
        return true;
    }
};

// A cell is done if it is clear or if a patch already covers it.
enum class Kind { done, blended, opaque, smooth_blended, smooth_opaque };

Texel texel_of(Pixel pixel) {
    constexpr float step = 1.0F / 255;
    return {pixel.r * step, pixel.g * step, pixel.b * step, pixel.a * step};
}

class PatchFinder {
public:
    PatchFinder(const Bitmap& image, int cell)
        : image_(image),
          cell_(cell),
          columns_((image.width + cell - 1) / cell),
          rows_((image.height + cell - 1) / cell) {
        for (int y = 0; y < rows_; ++y) {
            // Pushed row by row, which is the order that kind_at relies on.
            for (int x = 0; x < columns_; ++x) kinds_.push_back(kind_of({x, y, x + 1, y + 1}));
        }
    }

    // Marks the cells it has used as done, so a second call would find nothing.
    std::vector<Patch> patches() {
        std::vector<Patch> found;
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                if (kind_at(x, y) != Kind::done) found.push_back(take_patch(x, y));
            }
        }
        return found;
    }

private:
    Kind& kind_at(int x, int y) { return kinds_[std::size_t(y * columns_ + x)]; }
    Vec2 uv_at(float x, float y) const { return {x / float(image_.width), y / float(image_.height)}; }

    Block texels_of(const Block& cells, int margin) const {
        // The margin is cut off at the picture's edge, so an opaque picture stays opaque right up
        // to its border. The last column and row of cells may be narrower than the others: 50
        // texels in cells of 20 give 20, 20 and 10.
        return {std::max(cells.left * cell_ - margin, 0), std::max(cells.top * cell_ - margin, 0),
                std::min(cells.right * cell_ + margin, image_.width),
                std::min(cells.bottom * cell_ + margin, image_.height)};
    }

    Kind kind_of(const Block& cells) const {
        const Block texels = texels_of(cells, reach);
        // A clear cell with ink within reach is not done but blended or smooth, as filtering
        // carries some of that ink into it.
        if (texels.all_of([&](int x, int y) { return image_.at(x, y) == Pixel{}; })) return Kind::done;
        const bool opaque = texels.all_of([&](int x, int y) { return image_.at(x, y).a == 255; });
        if (gradient_of(cells)) return opaque ? Kind::smooth_opaque : Kind::smooth_blended;
        return opaque ? Kind::opaque : Kind::blended;
    }

    // The fit by least squares, if it is close to every texel.
    std::optional<Gradient> gradient_of(const Block& cells) const {
        const Block texels = texels_of(cells, reach);
        const int width = texels.right - texels.left;
        const int height = texels.bottom - texels.top;
        std::array<std::int64_t, 4> sum{}, sum_across{}, sum_down{};  // the last two by twice the way from the middle
        texels.all_of([&](int x, int y) {
            const Pixel pixel = image_.at(x, y);
            const std::array<int, 4> values{pixel.r, pixel.g, pixel.b, pixel.a};
            for (std::size_t i = 0; i < values.size(); ++i) {
                sum[i] += values[i];
                // Doubling the distance keeps it whole, since texel centres lie at halves: columns
                // 0 to 3 get -3, -1, 1 and 3.
                sum_across[i] += values[i] * (2 * x + 1 - texels.left - texels.right);
                sum_down[i] += values[i] * (2 * y + 1 - texels.top - texels.bottom);
            }
            return true;
        });

        const double full = 255.0 * width * height;
        const auto slope = [&](std::int64_t moment, int extent, int side) {
            // Across a full rectangle the two directions can be fitted separately. For one row
            // with the values 0, 10, 20, 30 the moment is 100, and 6 * 100 / 4 / (4 * 4 - 1) gives
            // 10 a texel, here before the division by 255; `side` turns that into a slope over the
            // whole picture. An extent of 1 has no slope and would divide by zero.
            return extent > 1 ? float(6 * double(moment) / full / (extent * extent - 1) * side) : 0;
        };
        const Vec2 middle = uv_at(float(texels.left + texels.right) / 2, float(texels.top + texels.bottom) / 2);
        Gradient fit;
        for (std::size_t i = 0; i < sum.size(); ++i) {
            fit.across[i] = slope(sum_across[i], width, image_.width);
            fit.down[i] = slope(sum_down[i], height, image_.height);
            // The fitted plane passes through the mean at the block's middle; going back from
            // there gives its value at uv 0, 0.
            fit.origin[i] = float(double(sum[i]) / full) - dot({fit.across[i], fit.down[i]}, middle);
        }
        const bool fits = texels.all_of([&](int x, int y) {
            return std::ranges::equal(fit.at(uv_at(float(x) + 0.5F, float(y) + 0.5F)), texel_of(image_.at(x, y)),
                                      [](float a, float b) { return std::abs(a - b) <= tolerance; });
        });
        return fits ? std::optional(fit) : std::nullopt;
    }

    // Grows a patch from one cell, to the right and then downwards, in steps that double while they succeed.
    Patch take_patch(int x, int y) {
        const Kind kind = kind_at(x, y);
        const bool smooth = kind == Kind::smooth_blended || kind == Kind::smooth_opaque;
        const auto holds = [&](const Block& cells) {
            return cells.right <= columns_ && cells.bottom <= rows_ &&
                   cells.all_of([&](int column, int row) { return kind_at(column, row) == kind; }) &&
                   (!smooth || gradient_of(cells));
        };
        Block cells{x, y, x + 1, y + 1};
        for (const auto side : {&Block::right, &Block::bottom}) {
            // In a run of six equal cells the width goes 1, 2, 4, fails at 8, reaches 6, then
            // fails at 10, 8 and 7, where the step becomes 0.
            for (int step = 1; step > 0;) {
                Block larger = cells;
                larger.*side += step;
                const bool grows = holds(larger);
                if (grows) cells = larger;
                step = grows ? step * 2 : step / 2;
            }
        }
        // Covered cells no longer match any patch's kind, which keeps later patches from
        // overlapping this one.
        for (int row = y; row < cells.bottom; ++row) std::fill_n(&kind_at(x, row), cells.right - x, Kind::done);

        const Block texels = texels_of(cells, 0);
        return {.uv = {uv_at(float(texels.left), float(texels.top)), uv_at(float(texels.right), float(texels.bottom))},
                .opaque = kind == Kind::opaque || kind == Kind::smooth_opaque,
                .smooth = smooth,
                .gradient = smooth ? *gradient_of(cells) : Gradient{}};
    }

    const Bitmap& image_;
    int cell_;  // in texels
    int columns_;
    int rows_;
    std::vector<Kind> kinds_;
};

}  // namespace

std::vector<Patch> find_patches(const Bitmap& image, float scale) {
    // For 360 by 200 texels at scale 2 this is min(40, 22) = 22. The next line rounds it down to a
    // multiple of reach, which would be 20 for a reach of 4, so that borders between cells still
    // fall on whole texels after patch_halvings halvings. A tiny picture gets cells of one reach.
    const int cell = std::min(int(cell_pixels * scale), std::max(image.width, image.height) / fewest_cells);
    return PatchFinder(image, std::max(cell / reach, 1) * reach).patches();
}

}  // namespace razmgah
