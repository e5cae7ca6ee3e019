/*
 * Draws a contact sheet of a sheet's sprites as a PNG, each on a grey ground with its id, its size
 * and a mark at its pivot. The pictures are rasterized in parallel first, because lay_out needs
 * their sizes to place them and to tell how high the target must be. Drawing then goes cell by
 * cell on one Cairo context, so each helper has to leave that context fit for the next.
 */
#include <fmt/core.h>

#include "bake/art.hpp"
#include "bake/cairo_image.hpp"
#include "bake/output.hpp"
#include "bake/sheet.hpp"

namespace razmgah {
namespace {

constexpr float sheet_width = 1600;
constexpr float gap = 14;
constexpr float label_height = 30;
constexpr float narrowest_cell = 110;
// Two of these fit in a row: each is 779 wide, and with three gaps of 14 that makes 1600.
constexpr Vec2 largest_cell{(sheet_width - 3 * gap) / 2, 400};

struct Cell {
    Picture picture;
    Rect area;
};

// Returns the height of the whole.
float lay_out(std::vector<Cell>& cells) {
    Vec2 pen{gap, gap};
    float next_row = gap;
    for (Cell& cell : cells) {
        const Vec2 texels{float(cell.picture.image.width), float(cell.picture.image.height)};
        // The 1 keeps small pictures at one pixel a texel; larger ones shrink evenly until both
        // sides fit.
        const Vec2 size = texels * std::min({1.0F, largest_cell.x / texels.x, largest_cell.y / texels.y});
        const float width = std::max(size.x, narrowest_cell);
        // The narrowest width counts here too, which leaves room for the label of a tiny sprite.
        if (pen.x + width > sheet_width) pen = {gap, next_row};
        cell.area = {pen, pen + size};
        pen.x += width + gap;
        // The tallest cell of the row, with its label, decides where the next row begins.
        next_row = std::max(next_row, cell.area.max.y + label_height + gap);
    }
    return next_row;
}

void draw_picture(cairo_t* context, const Cell& cell) {
    const Bitmap& image = cell.picture.image;
    const CairoImage source(image.width, image.height);
    std::ranges::transform(image.pixels, source.words(), [](Pixel pixel) {
        return std::uint32_t(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    });
    // Cairo has to be told that the pixels were changed behind its back before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(source.surface.get());

    cairo_save(context);
    cairo_translate(context, cell.area.min.x, cell.area.min.y);
    cairo_scale(context, cell.area.size().x / float(image.width), cell.area.size().y / float(image.height));
    cairo_rectangle(context, 0, 0, image.width, image.height);
    cairo_set_source_rgb(context, 0.47, 0.49, 0.56);
    // Keeps the rectangle as the path, so that the picture is filled into the same area over the
    // grey, which shows through where it is clear.
    cairo_fill_preserve(context);
    cairo_set_source_surface(context, source.surface.get(), 0, 0);
    cairo_fill(context);
    cairo_restore(context);
}

void draw_notes(cairo_t* context, const Cell& cell, const std::string& id) {
    const Rect& bounds = cell.picture.bounds;
    // The pivot is the drawing's origin. With bounds that begin at -50, -20, shown at half size
    // from 14, 14, it lies at 39, 24.
    const Vec2 pivot = cell.area.min - bounds.min * (cell.area.size().x / bounds.size().x);
    // A pivot far outside its picture isn't marked, as the mark would land among other cells.
    if (Rect::around(cell.area.center(), cell.area.size() + Vec2{gap, gap}).contains(pivot)) {
        cairo_set_source_rgb(context, 1, 0, 1);
        cairo_rectangle(context, pivot.x - 1.5, pivot.y - 1.5, 3, 3);
        cairo_fill(context);
    }
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_font_size(context, 12);
    cairo_move_to(context, cell.area.min.x, cell.area.max.y + label_height / 2);
    cairo_show_text(context, id.c_str());
    cairo_move_to(context, cell.area.min.x, cell.area.max.y + label_height);
    cairo_show_text(context, fmt::format("{:.0f} x {:.0f}", bounds.size().x, bounds.size().y).c_str());
    // Showing text leaves a current point behind; the next cell should start with an empty path.
    cairo_new_path(context);
}

}  // namespace

void preview_sheet(const std::string& sheet, const std::string& png) {
    const std::vector<Drawing> drawings = read_sheet(sheet);
    std::vector<Cell> cells(drawings.size());
    // Cells and drawings share their numbering, and each call writes to its own cell.
    in_parallel(cells.size(), [&](std::size_t i) { cells[i].picture = rasterize(drawings[i]); });

    const CairoImage target{int(sheet_width), int(lay_out(cells))};
    cairo_set_source_rgb(target.context.get(), 0.25, 0.26, 0.32);
    cairo_paint(target.context.get());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        draw_picture(target.context.get(), cells[i]);
        draw_notes(target.context.get(), cells[i], drawings[i].id);
    }
    if (cairo_surface_write_to_png(target.surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(png + ": cannot be written");
    }
}

}  // namespace razmgah
